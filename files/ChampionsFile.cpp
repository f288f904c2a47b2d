#include "ChampionsFile.h"

#include <algorithm>
#include <utility>

namespace tarlen {
namespace {

constexpr std::size_t kNameLengthAt = 0;
constexpr std::size_t kNameAt = 1;
constexpr std::size_t kResultAt = 24;
constexpr std::size_t kPlaceAt = 28;

int32_t ReadInt32(const uint8_t* p) {
    const uint32_t v =
        uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(v);
}

bool IsControl(uint8_t byte) { return byte < 0x20 || byte == 0x7F; }

void WriteInt32(uint8_t* p, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

bool ReachableResult(int32_t result) { return result >= kLowestResult && result <= kHighestResult; }

ChampionsRead DecodeChampions(const uint8_t* data, std::size_t size) {
    ChampionsRead read;
    if (data == nullptr) size = 0;
    read.Truncated = size % kChampionRecordSize != 0;
    const std::size_t count = std::min(size / kChampionRecordSize, kChampionRows);
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t* record = data + i * kChampionRecordSize;
        const std::size_t length = record[kNameLengthAt];
        const uint8_t* name = record + kNameAt;
        const int32_t result = ReadInt32(record + kResultAt);
        if (length > kChampionNameSize || std::any_of(name, name + length, IsControl) ||
            !ReachableResult(result)) {
            ++read.Unwritable;
            continue;
        }
        TChampion champion;
        champion.Name.assign(reinterpret_cast<const char*>(name), length);
        champion.Result = result;
        champion.Place = record[kPlaceAt];
        read.Champions.push_back(std::move(champion));
    }
    return read;
}

std::vector<uint8_t> EncodeChampions(const std::vector<TChampion>& champions) {
    std::vector<uint8_t> bytes(champions.size() * kChampionRecordSize, 0);
    for (std::size_t i = 0; i < champions.size(); ++i) {
        uint8_t* record = bytes.data() + i * kChampionRecordSize;
        const std::string& name = champions[i].Name;
        const std::size_t length = std::min(name.size(), kChampionNameSize);
        record[kNameLengthAt] = static_cast<uint8_t>(length);
        std::transform(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length),
                       record + kNameAt, [](char c) {
                           return IsControl(static_cast<uint8_t>(c)) ? uint8_t{' '}
                                                                     : static_cast<uint8_t>(c);
                       });
        WriteInt32(record + kResultAt, champions[i].Result);
        record[kPlaceAt] = champions[i].Place;
    }
    return bytes;
}

int SortArr(std::vector<TChampion>& champions) {
    if (champions.empty()) return -1;
    const std::size_t h = champions.size() - 1;
    std::size_t followed = h;
    for (std::size_t i = 0; i < h; ++i) {
        for (std::size_t j = h; j > i; --j) {
            if (champions[i].Result < champions[j].Result) {
                std::swap(champions[i], champions[j]);
                // Follow the record whichever side of the exchange it was on;
                // on a table read from a hand-edited file it can be either.
                if (followed == j)
                    followed = i;
                else if (followed == i)
                    followed = j;
            }
        }
    }
    for (std::size_t k = 0; k < champions.size(); ++k)
        champions[k].Place = static_cast<uint8_t>(k + 1);
    return static_cast<int>(followed);
}

int InsertChampion(std::vector<TChampion>& champions, const TChampion& entry) {
    if (!ReachableResult(entry.Result)) return -1;
    if (champions.size() >= kChampionRows) {
        if (champions[kChampionRows - 1].Result >= entry.Result) return -1;
        champions.resize(kChampionRows);
        champions.back() = entry;
    } else {
        champions.push_back(entry);
    }
    return SortArr(champions);
}

}  // namespace tarlen
