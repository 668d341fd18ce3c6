#include "bench/workload.h"

#include <numeric>
#include <random>

namespace zovella::bench {

std::vector<double> uniform(int count, double low, double high, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution distribution(low, high);
    std::vector<double> values(count);
    for (double& value : values) value = distribution(generator);
    return values;
}

std::vector<double> randomWalk(int count, unsigned seed) {
    std::vector<double> values = uniform(count, -1, 1, seed);
    std::partial_sum(values.begin(), values.end(), values.begin());
    return values;
}

}  // namespace zovella::bench
