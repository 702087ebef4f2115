#include "ui/Unit1.h"
#include <QApplication>
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kelvane::TForm1 form;
    form.show();
    return QApplication::exec();
}
