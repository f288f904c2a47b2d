#pragma once
// Windows-1251, the code page of the names in the champions file, to and from
// UTF-16. Plain C++ so the file reader can be fuzzed without Qt.

#include <string>
#include <string_view>

namespace tarlen {

// What a character without a Windows-1251 form becomes.
inline constexpr char kCp1251Replacement = '?';

// Every byte has a character (0x98, unassigned, keeps its own code point), so
// a name read from a file survives the trip to the grid and back unchanged.
std::u16string FromCp1251(std::string_view bytes);

// One byte per character; a character with no Windows-1251 form (or a broken
// surrogate) becomes kCp1251Replacement.
std::string ToCp1251(std::u16string_view text);

}  // namespace tarlen
