#include "app/MainUnit.h"
#include "app/ModuleEntry.h"

// The module's entry: ksw7430 /I<address> [/R<community>] [/W<community>] [/v<0|1|3>] ...
int main(int argc, char** argv) {
    if (!StartMainWindow(argc, argv, std::vector<std::string>(argv + 1, argv + argc)))
        return 1;
    Application->Run();
    return 0;
}
