#include "CardPictures.h"

#include <array>

#include "Card.h"
#include "PictureLibrary.h"

namespace {

constexpr int kCardsInPack = 52;
constexpr int kCardCount = 2 * kCardsInPack;

// Pictures without transparency are kept at 24 bits a pixel: a card paints
// them opaque, and Rotate can turn them.
QImage CardImage(const QImage& picture) {
    if (picture.isNull() || picture.hasAlphaChannel()) return picture;
    return picture.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

QString CardPictureName(uint8_t value) {
    const int rank = value > kCardsInPack ? 15 : (value - 1) / 4 + 2;
    const int suit = value > kCardsInPack ? 5 : (value % 4 == 0 ? 4 : value % 4);
    QString rankText;
    if (rank >= 2 && rank <= 10)
        rankText = QString::number(rank);
    else
        rankText = rank == 12 ? "D" : rank == 13 ? "K" : rank == 14 ? "A" : "J";
    static const char* const kSuitLetters = "SCDH";
    const QChar suitLetter = suit >= 1 && suit <= 4 ? QChar(kSuitLetters[suit - 1]) : QChar('J');
    return (rankText + suitLetter).left(3);
}

QString BackPictureName(uint8_t index) { return "bk" + QString::number(int(index) + 1); }

bool LoadFaces(const CardLookup& card) {
    const std::optional<PictureLibrary> library = PictureLibrary::Load(kCardLibrary);
    // Decoded once; both packs share the pictures until a card changes its own.
    std::array<QImage, kCardsInPack + 1> faces;
    if (library)
        for (int value = 1; value <= kCardsInPack; ++value)
            faces[value] = CardImage(library->Picture(CardPictureName(uint8_t(value))));
    for (int number = 1; number <= kCardCount; ++number) {
        TCard* target = card(number);
        if (!target) continue;
        const int value = (number - 1) % kCardsInPack + 1;
        target->SetFacePicture(faces[value]);
        target->SetValue(uint8_t(value), tarlen::kNothingShown);
    }
    return library.has_value();
}

bool LoadBacks(const CardLookup& card, uint8_t index) {
    const std::optional<PictureLibrary> library = PictureLibrary::Load(kCardLibrary);
    if (!library) return false;
    const QImage back = CardImage(library->Picture(BackPictureName(index)));
    for (int number = 1; number <= kCardCount; ++number) {
        if (TCard* target = card(number)) {
            target->SetBackPicture(back);
            target->UpdatePicture();
        }
    }
    return true;
}
