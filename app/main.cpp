/*
 * Sets up Form1 before Run takes control and supplies the exit status.
 */
#include "main/form1.h"
#include "platform/application.h"

int main(int argc, char *argv[])
{
    platform::TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    return Application.Run();
}
