// Draws every picture the game ships and packs the picture libraries.
//   tarlen_artgen <libraries folder> <contact sheet folder> <resource folder>
// writes c52.dll and dtop.dll into the first, the contact sheets into the
// second, and the program's own pictures (pile bases, toolbar, "Tool") into
// the third, each picture at every density of Density.h.
//   tarlen_artgen --icons <folder> <size>...
// writes the program's icon as <size>.png for each size.
//   tarlen_artgen --decks <folder>
// writes the small SVG decks the tests open (TestDecks.h).

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "AppIcon.h"
#include "CardArt.h"
#include "ContactSheet.h"
#include "LibraryNames.h"
#include "PicturePack.h"
#include "ProgramArt.h"
#include "TestDecks.h"
#include "Textures.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        std::fprintf(stderr, "tarlen_artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

const char* const kFaceNames[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "D", "K", "A"};
const char kSuitLetters[] = "SCDH";

// The pack in library order: faces by value, then the backs.
QList<PictureRecipe> Pack() {
    QList<PictureRecipe> pack;
    for (int value = 1; value <= 52; ++value)
        pack.append({QString(kFaceNames[(value - 1) / 4]) + kSuitLetters[(value - 1) % 4],
                     [value](double scale) { return DrawFace(value, scale); }});
    for (int design = 1; design <= 5; ++design)
        pack.append({"BK" + QString::number(design),
                     [design](double scale) { return DrawBack(design, scale); }});
    return pack;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "--icons") {
        bool ok = true;
        for (int i = 3; i < argc && ok; ++i) {
            const int size = QByteArray(argv[i]).toInt();
            ok = size > 0 && Write(QDir(argv[2]).filePath(QString("%1.png").arg(size)),
                                   PngBytes(DrawAppIcon(size)));
        }
        return ok ? 0 : 1;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--decks") return WriteTestDecks(argv[2]) ? 0 : 1;
    if (argc != 4) {
        std::fprintf(stderr, "usage: tarlen_artgen <libraries> <contact sheets> <resources>\n");
        return 2;
    }
    const QDir libraries(argv[1]), sheets(argv[2]), resources(argv[3]);

    const QList<PictureRecipe> packRecipes = Pack(), tableRecipes = TablePictures(),
                               programRecipes = ProgramPictures();
    const NamedPictures pack = AtEveryDensity(packRecipes);
    const NamedPictures tables = AtEveryDensity(tableRecipes);
    const NamedPictures program = AtEveryDensity(programRecipes);
    bool ok = Write(libraries.filePath(kCardLibrary), PackPictures(pack)) &&
              Write(libraries.filePath(kTableLibrary), PackPictures(tables));
    for (const auto& [name, image] : program)
        ok = ok && Write(resources.filePath(name + ".png"), PngBytes(image));
    // The sheets at 1x, as most players see the game, and the pack at 2x. The
    // pictures come density by density, each in recipe order.
    const qsizetype cards = packRecipes.size();
    ok = ok && Write(sheets.filePath("cards.png"), PngBytes(CardSheet(pack.mid(0, cards)))) &&
         Write(sheets.filePath("cards@2x.png"), PngBytes(CardSheet(pack.mid(2 * cards, cards)))) &&
         Write(sheets.filePath("table.png"),
               PngBytes(TableSheet(pack.mid(0, cards), tables.mid(0, tableRecipes.size()),
                                   program.mid(0, programRecipes.size()))));
    return ok ? 0 : 1;
}
