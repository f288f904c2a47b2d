// The champions file reader on any bytes: it must not fail, must keep its
// limits, and what it reads must survive writing and reading again, names
// through Unicode included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChampionsFile.h"
#include "Cp1251.h"

using namespace tarlen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const ChampionsRead read = DecodeChampions(data, size);
    if (read.Champions.size() > kChampionRows) std::abort();
    if (read.Truncated != (size % kChampionRecordSize != 0)) std::abort();

    std::vector<TChampion> shown = read.Champions;
    for (TChampion& c : shown) {
        if (c.Name.size() > kChampionNameSize || !ReachableResult(c.Result)) std::abort();
        c.Name = ToCp1251(FromCp1251(c.Name));  // to the grid and back
    }
    const std::vector<uint8_t> bytes = EncodeChampions(shown);
    if (bytes.size() != shown.size() * kChampionRecordSize) std::abort();
    if (DecodeChampions(bytes.data(), bytes.size()).Champions != read.Champions) std::abort();

    // Taking a new result on whatever was read; no name read can be this long.
    const std::string marker(kChampionNameSize + 1, 'N');
    shown.push_back({marker, 0, 0});
    const int index = SortArr(shown);
    if (index < 0 || index >= static_cast<int>(shown.size()) || shown[index].Name != marker)
        std::abort();
    for (std::size_t k = 1; k < shown.size(); ++k)
        if (shown[k - 1].Result < shown[k].Result) std::abort();
    return 0;
}
