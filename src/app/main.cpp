#include <cstdio>

int main() {
    std::puts("velmora: the app is being assembled");
    return 0;
}
