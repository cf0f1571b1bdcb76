"""The buttons: round ones that bear a sign, and wide ones that bear words."""

RED, GREEN, BLUE, AMBER = "red-fill", "green-fill", "blue-fill", "ui-amber-fill"
EMBOSSED = 'fill="url(#ui-cream-fill)" stroke="var(--ink)" paint-order="stroke"'

# path, diameter, face, sign
ROUND = [
    ("home_layer/sprites/home_play.png", 64, GREEN, "play"),
    ("home_layer/sprites/common_settings.png", 36, BLUE, "gear"),
    ("home_layer/sprites/common_info.png", 36, BLUE, "info"),
    ("home_layer/resource/common_down.png", 36, BLUE, "down"),
    ("home_layer/sprites/infor_bg/sprites/common_hidden_story.png", 27, BLUE, "book"),
    ("home_layer/sprites/infor_bg/sprites/common_leader_board.png", 27, BLUE, "cup"),
    ("home_layer/sprites/infor_bg/sprites/common_profile.png", 27, BLUE, "person"),
    ("home_layer/sprites/settings_bg/sprites/common_music.png", 27, BLUE, "music"),
    ("home_layer/sprites/settings_bg/sprites/common_sound.png", 27, BLUE, "sound"),
    ("home_layer/sprites/settings_bg/sprites/common_setting.png", 27, BLUE, "gear"),
    ("main_game_layer/sprites/top/sprites/main_back.png", 28, RED, "back"),
    ("main_game_layer/sprites/bottom/sprites/main_reset.png", 42, GREEN, "again"),
    ("map_hub_layer/sprites/map_back.png", 34, RED, "back"),
    ("setting_popup/sprites/popup_common_close.png", 40, RED, "close"),
    ("setting_popup/sprites/setting_accept.png", 40, GREEN, "accept"),
    ("custom_game_popup/sprites/custom_play.png", 40, GREEN, "play"),
    ("finish_popup/sprites/finish_next.png", 40, GREEN, "next"),
    ("finish_popup/sprites/finish_replay.png", 40, BLUE, "again"),
    ("profile_popup/sprites/profile_cart.png", 40, GREEN, "cart"),
]

# path, width, height, face, sign, words
WIDE = [
    ("finish_popup/sprites/finish_share_facebook.png", 88, 27, BLUE, "share", "Share"),
    ("profile_popup/sprites/profile_facebook_login.png", 92, 27, BLUE, "friends", "Log in"),
    ("profile_popup/sprites/profile_feedback.png", 128, 32, GREEN, "letter", "Feedback"),
    ("profile_popup/sprites/profile_private_policy.png", 102, 25, AMBER, None, "Privacy policy"),
    ("profile_popup/sprites/profile_terms_of_use.png", 102, 25, AMBER, None, "Terms of use"),
]


def round_button(path, diameter, face, sign):
    return f"""
    <svg data-path="{path}" viewBox="{-diameter / 2} {-diameter / 2} {diameter} {diameter}">
      <g transform="scale({diameter / 40})">
        <use href="#ui-button" fill="url(#{face})"/>
        <use href="#sign-{sign}" y=".8" fill="var(--ink)" stroke="var(--ink)" stroke-width="2" opacity=".5"/>
        <use href="#sign-{sign}" {EMBOSSED} stroke-width="2"/>
      </g>
    </svg>"""


def wide_button(path, width, height, face, sign, words):
    def pill(inset, paint, drop=0):
        tall = height - 1 - 2 * inset
        return (
            f'<rect x="{inset}" y="{inset + drop}" width="{width - 2 * inset}" height="{tall}" '
            f'rx="{tall / 2}" {paint}/>'
        )

    middle, size = (height - 1) / 2, height / 2
    sign_room = height * 0.7 if sign else 0
    place = f"translate({height * 0.7:.1f} {middle}) scale({height / 44:.2f})"
    drawn_sign = f'<use href="#sign-{sign}" transform="{place}" stroke-width="3"/>' if sign else ""
    return f"""
    <svg data-path="{path}" viewBox="0 0 {width} {height}">
      {pill(0.6, 'fill="var(--ink)" opacity=".35"', drop=1.4)}
      {pill(1, 'fill="url(#gold-fill)" stroke="var(--ink)" stroke-width="1.2"')}
      {pill(3.2, f'fill="url(#{face})" stroke="var(--ink)" stroke-width=".7"')}
      <rect x="8" y="4.4" width="{width - 16}" height="{height / 4}" rx="{height / 8}" fill="#fff" opacity=".22"/>
      <g {EMBOSSED} stroke-width="2">
        {drawn_sign}
        <text x="{(width + sign_room) / 2}" y="{middle + size / 3:.1f}" font-size="{size}"
              text-anchor="middle">{words}</text>
      </g>
    </svg>"""


def sheet():
    pictures = [round_button(*row) for row in ROUND] + [wide_button(*row) for row in WIDE]
    return f'<svg xmlns="http://www.w3.org/2000/svg">{"".join(pictures)}</svg>'
