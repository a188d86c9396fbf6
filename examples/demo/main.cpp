// Runs the translated weather object and prints what it computed.
#include <cstdio>

#include "spin.h"
#include "stats.h"
#include "weather.h"

int main() {
    weather_Class weather{};
    long days = weather.summarize();
    std::printf("%ld readings: coldest %ld, warmest %ld, mean %ld, %ld frost days\n", days,
                weather.coldest(), weather.warmest(), weather.mean(), weather.frostdays());
    return 0;
}
