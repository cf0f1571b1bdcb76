#pragma once

// Case mapping by the game's own tables, so that it is the same in every locale. A character without a pair stays.

wchar_t toupperUnic(wchar_t character);
wchar_t tolowerUnic(wchar_t character);

/// Changes a 0-terminated string in place.
void toupperUnicStr(wchar_t* text);
void tolowerUnicStr(wchar_t* text);
