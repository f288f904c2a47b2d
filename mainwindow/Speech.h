#pragma once
// The commentary line's wordings: five bands of a random draw 0..99, each with
// its own phrasing of the same news.

#include <QString>
#include <optional>

// The text for commentary `code` (a tarlen::kSpeech code or a count of places)
// with the draw `r` (0..99); nothing for codes above kSpeechDealt, which leave
// the line as it is. kSpeechClear is the empty text.
std::optional<QString> SpeechText(int code, int r);
