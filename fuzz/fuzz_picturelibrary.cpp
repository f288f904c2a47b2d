// Any bytes as a picture library: opening it and decoding every picture it
// names must neither crash nor take unbounded memory.
#include <cstddef>
#include <cstdint>

#include "PictureLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto library = PictureLibrary::FromBytes(bytes)) {
        for (const QString& name : library->Names()) library->Picture(name);
        library->Picture("as");
    }
    return 0;
}
