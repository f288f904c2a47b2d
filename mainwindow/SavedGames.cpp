// Saving the game in progress and loading a saved one.
#include "Unit1Form.h"

void TForm1::TB5Click() {}
void TForm1::TB6Click() {}
