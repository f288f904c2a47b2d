#pragma once
// The champions file tarlen.re: a plain run of 32-byte little-endian records,
// no header. Plain C++ so the reader can be fuzzed without Qt.
//
//   0   1  name length, 0..20
//   1  20  name, Windows-1251; only the first "length" bytes count
//  21   3  padding
//  24   4  result, signed
//  28   1  place, 1 for the best row
//  29   3  padding

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarlen {

inline constexpr std::size_t kChampionRecordSize = 32;
inline constexpr std::size_t kChampionNameSize = 20;
// The table keeps the twelve best results.
inline constexpr std::size_t kChampionRows = 12;
// The results a game can reach: at most the base score and the bonus of a
// game won without a single move, and no lower than ten million moves and
// undos beyond any game played. A row outside them is damage (a file
// shifted by a byte, some other file), never a champion.
inline constexpr int32_t kHighestResult = 4000;
inline constexpr int32_t kLowestResult = -9'999'999;
bool ReachableResult(int32_t result);

struct TChampion {
    std::string Name;  // Windows-1251 bytes, at most kChampionNameSize
    int32_t Result = 0;
    uint8_t Place = 0;
    bool operator==(const TChampion&) const = default;
};

struct ChampionsRead {
    std::vector<TChampion> Champions;
    // The length was not a whole number of records; the tail was left out.
    bool Truncated = false;
    // Rows no game could have written (a result out of reach, a name longer
    // than 20 bytes or with control characters), left out.
    std::size_t Unwritable = 0;
};

// Reads the records of a file's bytes. The game never writes more than twelve
// records, so at most the first twelve are taken, and only the rows it could
// have written; nothing in the bytes can make this fail.
ChampionsRead DecodeChampions(const uint8_t* data, std::size_t size);

// The file's bytes for `champions`; names are cut to 20 bytes, control
// characters in them become blanks, padding and unused name bytes are zero.
std::vector<uint8_t> EncodeChampions(const std::vector<TChampion>& champions);

// Sorts best first with the game's exchange sort, so a result equal to one
// above it stays below, and numbers the places 1, 2, ...  Returns the new
// index of the record that was last before sorting (-1 for an empty list).
int SortArr(std::vector<TChampion>& champions);

// Puts a new result into the table as the game does after a win: below every
// equal or better result, and only when it beats the twelfth and is a result
// a game can reach. Returns its index, or -1 when it did not enter.
int InsertChampion(std::vector<TChampion>& champions, const TChampion& entry);

}  // namespace tarlen
