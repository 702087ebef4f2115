#include "ui/Unit1.h"
namespace kelvane {
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {}
} // namespace kelvane
