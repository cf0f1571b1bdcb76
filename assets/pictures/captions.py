"""The pictures that are only words: titles for the ribbon, and captions."""

LETTERING = 'fill="url(#ui-cream-fill)" stroke="var(--ink)" paint-order="stroke"'
TITLE_SIZE = 18
TITLE_BASELINE_ABOVE_RIBBON = 5.6

# path, words, how far above the ribbon's centre its popup puts it
TITLES = [
    ("setting_popup/sprites/setting_header.png", "Settings", 11),
    ("custom_game_popup/sprites/custom_game_text.png", "Custom game", 8.5),
    ("finish_popup/sprites/finish_you_win_text.png", "You win!", 9.5),
    ("finish_popup/resource/finish_you_lose_text.png", "You lose", 9.5),
    ("story_popup/sprites/story_header.png", "Story", 8.5),
    ("profile_popup/sprites/profile_header_text.png", "Profile", 10),
    ("facebook_popup/sprites/congrats_text.png", "Congrats!", 10),
]

# A popup places most captions by their centres; these widths and indents line up their left ends.
# path, words, sign, width, indent, baseline below the centre
ROW_CAPTIONS = [
    ("setting_popup/sprites/setting_music.png", "Music", "music", 80, 11, 5),
    ("setting_popup/sprites/setting_sound.png", "Sound", "sound", 85, 11, 8),
    ("setting_popup/sprites/setting_custom_mode.png", "Custom mode", "pencil", 128, 11, 4.5),
    ("custom_game_popup/sprites/custom_board_size_text.png", "Board size", None, 88, 14, 5),
    ("custom_game_popup/sprites/custom_text.png", "Your phrase", None, 101, 18, 4),
    ("finish_popup/sprites/finish_score_text.png", "Score", None, 44, 2, 4),
    ("finish_popup/sprites/finish_best_score_text.png", "Best score", None, 78, 2, 4.3),
]

# These lie on the scenery, under their buttons. path, words, width
BUTTON_CAPTIONS = [
    ("home_layer/sprites/common_setting_text.png", "Settings", 48),
    ("home_layer/sprites/common_info_text.png", "Info", 26),
]


def title(path, words, lift):
    return f"""
    <svg data-path="{path}" viewBox="-66 -14 132 28">
      <g transform="translate(0 {lift - TITLE_BASELINE_ABOVE_RIBBON:.1f})" font-size="{TITLE_SIZE}"
         text-anchor="middle" stroke-width="2.4">
        <text y=".9" fill="var(--ink)" stroke="var(--ink)">{words}</text>
        <text {LETTERING}>{words}</text>
      </g>
    </svg>"""


def row_caption(path, words, sign, width, indent, baseline):
    place = f"translate({indent + 7} {baseline - 5}) scale(.7)"
    drawn_sign = f'<use href="#sign-{sign}" transform="{place}" stroke-width="3"/>' if sign else ""
    return f"""
    <svg data-path="{path}" viewBox="0 -13 {width} 26">
      <g fill="var(--gold-light)" stroke="var(--ink)" stroke-width="2.2" paint-order="stroke">
        {drawn_sign}
        <text x="{indent + (19 if sign else 0)}" y="{baseline}" font-size="15">{words}</text>
      </g>
    </svg>"""


def button_caption(path, words, width):
    return f"""
    <svg data-path="{path}" viewBox="{-width / 2} -9 {width} 18">
      <text y="3.6" font-size="11" text-anchor="middle" {LETTERING} stroke-width="2.6">{words}</text>
    </svg>"""


def sheet():
    pictures = [title(*row) for row in TITLES]
    pictures += [row_caption(*row) for row in ROW_CAPTIONS]
    pictures += [button_caption(*row) for row in BUTTON_CAPTIONS]
    return f'<svg xmlns="http://www.w3.org/2000/svg">{"".join(pictures)}</svg>'
