/* Converts its argument through the C function, built with pkg-config's flags. */
#include <stdio.h>

#include "kv3d/kv3d.h"

int main(int argc, char** argv) {
    char first[4096], second[4096], third[4096];
    if (argc != 2) return 2;
    int count = GenerateKeywordFiles(argv[1], first, sizeof first, second, sizeof second, third, sizeof third);
    if (count >= 1) printf("%s\n", first);
    return count >= 1 ? 0 : 1;
}
