#include "ui/Unit2.h"
namespace kelvane {
TForm2::TForm2(QWidget* parent) : QDialog(parent) {}
} // namespace kelvane
