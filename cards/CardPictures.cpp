#include "CardPictures.h"

#include <array>

#include "Card.h"
#include "LazyPicture.h"
#include "PictureLibrary.h"

namespace {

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
std::array<std::shared_ptr<const LazyPicture>, tarlen::kFacesInPack + 1>& Faces() {
    static std::array<std::shared_ptr<const LazyPicture>, tarlen::kFacesInPack + 1> faces;
    return faces;
}

// Our own faces as LoadFaces read them, and our back as LoadBacks did: what
// a deck's pictures fall back on.
std::array<std::shared_ptr<const LazyPicture>, tarlen::kFacesInPack + 1>& OwnFaces() {
    static std::array<std::shared_ptr<const LazyPicture>, tarlen::kFacesInPack + 1> faces;
    return faces;
}
std::shared_ptr<const LazyPicture> ownBack;
DeckPicture deckFaces, deckBack;

std::shared_ptr<const LazyPicture> DeckOr(const DeckPicture& deck, int picture,
                                          std::shared_ptr<const LazyPicture> own) {
    if (!deck) return own;
    return LazyPicture::Drawn(
        [deck, picture](qreal ratio, qreal zoom) { return deck(picture, ratio, zoom); }, own);
}

// The back every card shows: the deck's, when one is used, over ours.
std::shared_ptr<const LazyPicture> ShownBack() { return DeckOr(deckBack, kDeckBack, ownBack); }

}  // namespace

std::shared_ptr<const LazyPicture> LoadedFace(int value) {
    if (value < 1 || value > tarlen::kFacesInPack || !Faces()[static_cast<size_t>(value)])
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
    if (value > tarlen::kFacesInPack) return QStringLiteral("JJ");  // the joker's picture
    const int rank = tarlen::CardRank(value);
    QString rankText;
    if (rank <= 10)
        rankText = QString::number(rank);
    else
        rankText = rank == 11 ? "J" : rank == 12 ? "D" : rank == 13 ? "K" : "A";
    static const char* const kSuitLetters = "SCDH";
    return rankText + QChar(kSuitLetters[tarlen::SuitCode(value) - 1]);
}

QString BackPictureName(uint8_t index) { return "bk" + QString::number(int(index) + 1); }

QString LoadFaces(const CardLookup& card) {
    PictureLibrary::Failure failure;
    const std::optional<PictureLibrary> library = LoadCardLibrary(&failure);
    // Kept encoded and shared by both packs: a face is decoded when a card
    // first shows it, at its screen's density.
    std::array<std::shared_ptr<const LazyPicture>, tarlen::kFacesInPack + 1>& faces = Faces();
    for (int value = 1; value <= tarlen::kFacesInPack; ++value) {
        OwnFaces()[value] =
            library ? LazyPicture::FromLibrary(*library, CardPictureName(uint8_t(value)))
                    : LazyPicture::Ready({});
        // A face that does not show would be an invisible card on the table.
        if (library && !OwnFaces()[value]->Shows()) failure = PictureLibrary::Failure::BadFormat;
        faces[value] = DeckOr(deckFaces, value, OwnFaces()[value]);
    }
    for (int number = 1; number <= tarlen::kCardCount; ++number) {
        TCard* target = card(number);
        if (!target) continue;
        const int value = tarlen::FaceValue(number);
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
    ownBack = back;
    const auto shown = ShownBack();
    for (int number = 1; number <= tarlen::kCardCount; ++number) {
        if (TCard* target = card(number)) {
            target->SetBackSource(shown);
            target->UpdatePicture();
        }
    }
    return {};
}

void UseDeck(const CardLookup& card, DeckPicture faces, DeckPicture back) {
    deckFaces = std::move(faces);
    deckBack = std::move(back);
    for (int value = 1; value <= tarlen::kFacesInPack; ++value)
        if (OwnFaces()[value]) Faces()[value] = DeckOr(deckFaces, value, OwnFaces()[value]);
    const auto shownBack = ShownBack();
    for (int number = 1; number <= tarlen::kCardCount; ++number) {
        TCard* target = card(number);
        if (!target) continue;
        if (target->Value() >= 1 && target->Value() <= tarlen::kFacesInPack)
            target->SetFaceSource(Faces()[target->Value()]);
        if (ownBack) target->SetBackSource(shownBack);
        target->UpdatePicture();
    }
}
