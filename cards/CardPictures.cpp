#include "CardPictures.h"

#include <array>

#include "Card.h"
#include "PictureLibrary.h"

namespace {

constexpr int kCardsInPack = 52;
constexpr int kCardCount = 2 * kCardsInPack;
constexpr int kBackDesigns = 5;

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

QString LoadFaces(const CardLookup& card) {
    PictureLibrary::Failure failure;
    const std::optional<PictureLibrary> library = PictureLibrary::Load(kCardLibrary, &failure);
    // Decoded once; both packs share the pictures until a card changes its own.
    std::array<QImage, kCardsInPack + 1> faces;
    if (library)
        for (int value = 1; value <= kCardsInPack; ++value) {
            faces[value] = CardImage(library->Picture(CardPictureName(uint8_t(value))));
            // A face that does not show would be an invisible card on the table.
            if (faces[value].isNull()) failure = PictureLibrary::Failure::BadFormat;
        }
    for (int number = 1; number <= kCardCount; ++number) {
        TCard* target = card(number);
        if (!target) continue;
        const int value = (number - 1) % kCardsInPack + 1;
        target->SetFacePicture(faces[value]);
        target->SetValue(uint8_t(value), tarlen::kNothingShown);
    }
    if (failure == PictureLibrary::Failure::None) return {};
    return PictureLibrary::FailureText(kCardLibrary, failure);
}

QString LoadBacks(const CardLookup& card, uint8_t index) {
    PictureLibrary::Failure failure;
    const std::optional<PictureLibrary> library = PictureLibrary::Load(kCardLibrary, &failure);
    if (!library) return PictureLibrary::FailureText(kCardLibrary, failure);
    const QImage back = CardImage(library->Picture(BackPictureName(index)));
    // One of the five designs the game offers must show; a design beyond
    // them (an edited settings file) gives empty backs, as it always has.
    if (back.isNull() && index < kBackDesigns)
        return PictureLibrary::FailureText(kCardLibrary, PictureLibrary::Failure::BadFormat);
    for (int number = 1; number <= kCardCount; ++number) {
        if (TCard* target = card(number)) {
            target->SetBackPicture(back);
            target->UpdatePicture();
        }
    }
    return {};
}
