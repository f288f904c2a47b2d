#include "CardPictures.h"

#include <array>

#include "Card.h"
#include "LazyPicture.h"
#include "PictureLibrary.h"

namespace {

constexpr int kCardsInPack = 52;
constexpr int kCardCount = 2 * kCardsInPack;

// The reading shared while a CardLibraryShared lives; none outside one.
struct SharedReading {
    bool read = false;
    std::optional<PictureLibrary> library;
    PictureLibrary::Failure failure = PictureLibrary::Failure::None;
};
SharedReading* shared = nullptr;
int sharers = 0;

std::optional<PictureLibrary> LoadCardLibrary(PictureLibrary::Failure* failure) {
    if (!shared) return PictureLibrary::Load(kCardLibrary, failure);
    if (!shared->read) {
        shared->library = PictureLibrary::Load(kCardLibrary, &shared->failure);
        shared->read = true;
    }
    *failure = shared->failure;
    return shared->library;  // shares its pictures, copies none
}

// The faces last read, shared by every card that shows one of them.
std::array<std::shared_ptr<const LazyPicture>, kCardsInPack + 1>& Faces() {
    static std::array<std::shared_ptr<const LazyPicture>, kCardsInPack + 1> faces;
    return faces;
}

}  // namespace

std::shared_ptr<const LazyPicture> LoadedFace(int value) {
    if (value < 1 || value > kCardsInPack || !Faces()[static_cast<size_t>(value)])
        return LazyPicture::Ready({});
    return Faces()[static_cast<size_t>(value)];
}

CardLibraryShared::CardLibraryShared() {
    if (sharers++ == 0) shared = new SharedReading;
}

CardLibraryShared::~CardLibraryShared() {
    if (--sharers > 0) return;
    delete shared;
    shared = nullptr;
}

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
    const std::optional<PictureLibrary> library = LoadCardLibrary(&failure);
    // Kept encoded and shared by both packs: a face is decoded when a card
    // first shows it, at its screen's density.
    std::array<std::shared_ptr<const LazyPicture>, kCardsInPack + 1>& faces = Faces();
    for (int value = 1; value <= kCardsInPack; ++value) {
        faces[value] = library ? LazyPicture::FromLibrary(*library, CardPictureName(uint8_t(value)))
                               : LazyPicture::Ready({});
        // A face that does not show would be an invisible card on the table.
        if (library && !faces[value]->Shows()) failure = PictureLibrary::Failure::BadFormat;
    }
    for (int number = 1; number <= kCardCount; ++number) {
        TCard* target = card(number);
        if (!target) continue;
        const int value = (number - 1) % kCardsInPack + 1;
        target->SetFaceSource(faces[value]);
        target->SetValue(uint8_t(value), tarlen::kNothingShown);
    }
    if (failure == PictureLibrary::Failure::None) return {};
    return PictureLibrary::FailureText(kCardLibrary, failure);
}

QString LoadBacks(const CardLookup& card, uint8_t index) {
    PictureLibrary::Failure failure;
    const std::optional<PictureLibrary> library = LoadCardLibrary(&failure);
    if (!library) return PictureLibrary::FailureText(kCardLibrary, failure);
    const auto back = LazyPicture::FromLibrary(*library, BackPictureName(index));
    // One of the five designs the game offers must show; a design beyond
    // them (an edited settings file) gives empty backs, as it always has.
    if (!back->Shows() && index < kCardBackDesigns)
        return PictureLibrary::FailureText(kCardLibrary, PictureLibrary::Failure::BadFormat);
    for (int number = 1; number <= kCardCount; ++number) {
        if (TCard* target = card(number)) {
            target->SetBackSource(back);
            target->UpdatePicture();
        }
    }
    return {};
}
