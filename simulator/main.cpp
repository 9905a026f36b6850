#include <cstdio>

// The simulated agent arrives with its own change; until then it only
// explains how it is started.
int main() {
    std::puts("usage: kswsim [--port N] [--data FILE]...");
    return 1;
}
