#include <cstdio>

int main() {
    std::puts("zongmen");
    return 0;
}
