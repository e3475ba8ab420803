// Data generator: writes its part of the data folder from the sources under data/.
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data sources> <data folder>\n", argv[0]);
        return 2;
    }
    return 0;
}
