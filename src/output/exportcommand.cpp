// The main window's export command.
#include "mainwindow/form1.h"

void TForm1::Export1Click() {}
