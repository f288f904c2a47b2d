#pragma once
// tarlen-solve's messages for a person to read (its usage, its errors), in
// the desktop's language where the game speaks it, else in English. Its
// result lines are for scripts and never go through here.

#include <QStringList>
#include <string>

namespace tarlen::tools {

// Picks the messages' language from the desktop's (CommandLineLanguages()),
// before the first message: English when none of them is the game's.
void UseLanguage(const QStringList& desktopLanguages);

// Message `source` (marked with QT_TRANSLATE_NOOP("SolveTool", ...)) in the
// language in use, with %1 and %2 filled in; in UTF-8.
std::string Say(const char* source);
std::string Say(const char* source, const std::string& a1);
std::string Say(const char* source, const std::string& a1, const std::string& a2);

}  // namespace tarlen::tools
