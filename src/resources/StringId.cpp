/*
 * Fills in the English wording of the game's texts. The StringId constructor calls english(), and
 * popups then read the members, as FacebookPopup does through Defines::string. Line breaks are
 * part of the texts: the short messages are split by hand into two lines, and the story uses a
 * break to end a paragraph.
 */
#include "resources/StringId.h"

// Assigns all seven members, so calling it again simply restores the English texts. A new member
// needs a line here, or it stays empty. The pieces of the story are adjacent literals, which the
// compiler joins with nothing in between, so each piece that ends inside a sentence must keep its
// closing space.
void StringId::english() {
    // The story popup's scrolling range is laid out for a text of this length.
    story = "Far to the south, where the Conotoss winds down to the sea, lies the little kingdom of Lynn. Its "
            "people had always loved their river. It turned their mills, watered their orchards and sang their "
            "children to sleep. \n"
            "Then came the year when the rain forgot to stop. The river climbed its banks, crept over the fields "
            "and knocked at every door. The people built a dam of earth, then one of timber, then one of stone, and "
            "each morning they woke to find it swept away. \n"
            "At last the King remembered a tale from his nursery. At the North Pole lives a Snow Giant, whose magic "
            "can freeze a torrent with one breath and move rocks as if they were pebbles. That very night the King "
            "sent his bravest soldiers north to ask for the Giant's help. \n"
            "They marched until their boots wore thin and their beards hung with ice, but every snowy hill looked "
            "just like the last. Frozen, lost and very sorry, they gave up, and handed the task to the smallest one "
            "in their ranks. \n"
            "That was Jack. Jack was a monkey, and a remarkably clever one. The Princess had brought him up, "
            "teaching him his letters over breakfast, and the army had trained him never to turn back. He tucked "
            "the King's message under his arm and walked on alone, until one evening he saw lamps glowing in the "
            "snow. \n"
            "The people who live near the Snow Giant's land are a merry lot, and they spend their long nights on a "
            "memory game that they call \"Kovrelandine\". The characters of a sentence are hidden in boxes, one to "
            "a box, but some of the boxes are empty. Open all the characters in one run, and you win. Open an empty "
            "box, and every lid snaps shut again, so you had better remember what you saw. \n"
            "Every one of them knows a piece of the way to the Giant's door, and not one will tell it for gold, or "
            "even for bananas. They tell it only to a guest who beats them. So Jack must knock at each house in "
            "turn, sit down by the fire and win, to learn where the road leads next. \n"
            "Back home the water is still rising, and the Princess stands at her window, looking north. Jack is "
            "clever, but there are so many boxes, and two heads remember more than one. Will you pull on your "
            "warmest boots, go with him, and help him find the Snow Giant and save his home?";
    // The "\n" sets the line break by hand, so a longer wording needs its break moved to keep both
    // lines short.
    loginFailedText = "Unable to connect\nto Facebook!";
    shareFailedText = "Unable to share\nto Facebook!";
    // FacebookPopup shows this text for the login kind, and shareSucceededText for any other kind.
    loginSucceededText = "You have logged in\nvia Facebook successfully!";
    shareSucceededText = "Your post has been\nshared to Facebook!";
    // The 5 hearts here and the 1 heart below are plain text. FacebookPopup writes its "+5" and
    // "+1" separately, so a changed reward has to be changed in both places.
    loginInvitationText = "Login via Facebook\nto earn 5 hearts";
    shareInvitationText = "Share to Facebook\nto earn 1 heart";
}
