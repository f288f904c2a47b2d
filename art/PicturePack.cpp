/*
 * Builds a ZIP archive wholly in memory with libzip: pictures are encoded as PNG, each becomes an
 * entry, and the finished archive is read back out of a growing buffer. A failure in the archive
 * steps gives an empty array, not a partial archive.
 */
#include "PicturePack.h"

#include <zip.h>

#include <QBuffer>

namespace {
// 2000-01-01 00:00 UTC: any fixed date serves.
constexpr time_t kArchiveDate = 946684800;
}  // namespace

QByteArray PackFiles(const QList<QPair<QString, QByteArray>>& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!target) return {};
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, nullptr);
    if (!zip) {
        zip_source_free(target);
        return {};
    }
    zip_source_keep(target);  // read back after zip_close
    bool ok = true;
    for (const auto& [name, bytes] : files) {
        // The source borrows the bytes, and libzip reads them only in zip_close, so `files` must
        // stay unchanged until then.
        zip_source_t* data =
            zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index =
            data ? zip_file_add(zip, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) : -1;
        // A successful add takes over `data`; after a failed one, as for a repeated name, it is
        // still ours to free.
        if (index < 0) {
            if (data) zip_source_free(data);
            ok = false;
            break;
        }
        // PNG is compressed already.
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
        zip_file_set_mtime(zip, zip_uint64_t(index), kArchiveDate, 0);
    }
    if (!ok || zip_close(zip) != 0) {
        // A failed close leaves the archive open. Discarding it drops its reference to the target,
        // and the free below drops the kept one.
        zip_discard(zip);
        zip_source_free(target);
        return {};
    }
    QByteArray result;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        result.resize(qsizetype(stat.size));
        if (zip_source_read(target, result.data(), stat.size) != zip_int64_t(stat.size))
            result.clear();
        zip_source_close(target);
    }
    zip_source_free(target);
    return result;
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray PackPictures(const QList<QPair<QString, QImage>>& pictures) {
    QList<QPair<QString, QByteArray>> files;
    for (const auto& [name, image] : pictures) files.append({name + ".png", PngBytes(image)});
    return PackFiles(files);
}
