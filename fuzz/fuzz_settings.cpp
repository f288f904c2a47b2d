// The settings reader on any bytes as tarlen.ini, all in memory: it must not
// fail, and the values it reads must survive the game writing them back over
// those same bytes (which keeps the keys it does not know) and reading them
// again. Bytes that are no settings text are written afresh.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "SettingsFile.h"

namespace {

bool Same(const TSettings& a, const TSettings& b) {
    return a.DeskColor == b.DeskColor && a.BGround == b.BGround && a.MyWords == b.MyWords &&
           a.DeskTop == b.DeskTop && a.DTDll == b.DTDll && a.GFin == b.GFin &&
           a.GStart == b.GStart && a.RBright == b.RBright &&
           (a.Rules & 0xFFFF) == (b.Rules & 0xFFFF) && a.Left == b.Left && a.Top == b.Top &&
           a.Width == b.Width && a.Height == b.Height && a.State == b.State &&
           a.WinnableOnly == b.WinnableOnly && a.Language == b.Language && a.Resume == b.Resume &&
           a.AutoSuits == b.AutoSuits && a.Suits == b.Suits && a.Animation == b.Animation;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<TSettings> read = SettingsFile::Parse(bytes);
    const TSettings settings = read.value_or(TSettings{});
    const QByteArray written = SettingsFile::Text(settings, true, read ? bytes : QByteArray());
    const std::optional<TSettings> again = SettingsFile::Parse(written);
    if (!again || !Same(*again, settings)) std::abort();
    return 0;
}
