#pragma once
// The commentary line's wordings: five bands of a random draw 0..99, each with
// its own phrasing of the same news.

#include <QString>
#include <optional>

// The text for `code` with the draw `r` (0..99); nothing for codes above 22,
// which leave the line as it is. Code 0 is the empty text.
std::optional<QString> SpeechText(int code, int r);
