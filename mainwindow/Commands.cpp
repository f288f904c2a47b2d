// Commands that start or replace a game, and the settings dialog.
#include "Unit1Form.h"

void TForm1::Button2Click(int tag) { engine_.Button2Click(tag); }

void TForm1::N3Click() {}
void TForm1::TB5Click() {}
void TForm1::TB6Click() {}
