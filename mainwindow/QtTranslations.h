#pragma once
// Qt's own Russian texts, for the colour, file and message dialogs that Qt
// draws for the game.

class QTranslator;

// Loads Qt's Russian translations into `translator` and installs it in the
// application; false, with nothing installed, when the system lacks them.
bool InstallQtTranslations(QTranslator& translator);
