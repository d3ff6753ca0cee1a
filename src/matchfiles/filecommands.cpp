// The main window's load and save commands.
#include "mainwindow/form1.h"

void TForm1::LoadFileClick() {}
void TForm1::SaveFileClick() {}
