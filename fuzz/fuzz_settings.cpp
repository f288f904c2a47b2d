// The settings reader on any bytes as tarlen.ini: it must not fail, and the
// values it reads must survive the game writing them back over that same
// file (which keeps the keys it does not know) and reading them again.
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "SettingsFile.h"

namespace {

bool Same(const TSettings& a, const TSettings& b) {
    return a.DeskColor == b.DeskColor && a.BGround == b.BGround && a.MyWords == b.MyWords &&
           a.DeskTop == b.DeskTop && a.DTDll == b.DTDll && a.GFin == b.GFin &&
           a.GStart == b.GStart && a.RBright == b.RBright &&
           (a.Rules & 0xFFFF) == (b.Rules & 0xFFFF) && a.Left == b.Left && a.Top == b.Top &&
           a.Width == b.Width && a.Height == b.Height && a.State == b.State;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    static const QString path = dir.filePath("tarlen.ini");
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    const SettingsFile settings(path);
    const TSettings read = settings.Read();
    if (!settings.Write(read, true)) std::abort();
    if (!Same(settings.Read(), read)) std::abort();
    return 0;
}
