#include <cstdio>

// The module's entry. The main window arrives with its own change; until
// then the program only explains how it is started.
int main(int argc, char**) {
    std::puts("usage: ksw7430 /I<address> [/R<read community>] [/W<write community>] [/v<0|1|3>] ...");
    return argc > 1 ? 0 : 1;
}
