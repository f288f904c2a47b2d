#include "Unit1Form.h"

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("Tarlen");
    setMinimumSize(640, 450);
}
