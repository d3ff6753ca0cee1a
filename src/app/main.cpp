/*
 * Creates the application object before the forms, runs the event loop, then destroys the forms
 * while the application still exists, as Qt widgets need it.
 */
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "model/match.h"
#include "platform/errorbox.h"

int main(int argc, char **argv)
{
    OstralaApplication app(argc, argv);
    CreateForms(CurrentMatch());
    Form1->show();
    const int rc = app.exec();
    DestroyForms();
    return rc;
}
