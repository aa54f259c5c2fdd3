/*
 * Collects the routine activations of a call stack from a given level outward, for the call-stack
 * list of a fatal error report.
 */
#include "core/errors/fatal_error_facts.h"

namespace brinsolate {

std::vector<Activation> ActivationsFrom(std::size_t first) {
    constexpr std::size_t kBeyondLastLevel = 11;
    std::vector<Activation> activations;
    for (std::size_t level = first; level < kBeyondLastLevel; ++level) {
        Activation activation = ActivationAt(level);
        // A line of 0 marks a level without an activation, and no deeper level is asked after it.
        if (activation.line == 0) break;
        activations.push_back(std::move(activation));
    }
    return activations;
}

}  // namespace brinsolate
