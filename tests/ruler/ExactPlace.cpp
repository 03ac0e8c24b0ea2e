/*
 * Works out a palace and sub-division with 128-bit integers, so that every rounding tie is decided
 * exactly. The double is split into a whole mantissa and a power of two, scaled and rounded,
 * brought into one cycle, and then divided into palaces and their parts.
 */
#include "tests/ruler/ExactPlace.h"

#include <cmath>

namespace nox::ruler::test {
namespace {

using Wide = __int128;

constexpr int kMantissaBits = 53;
constexpr int kWideBits = 127;

Wide FloorDivide(Wide numerator, Wide denominator)
{
    // Integer division cuts toward zero, so -7 / 2 gives -3 and is lowered to -4.
    Wide quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) {
        --quotient;
    }
    return quotient;
}

// numerator / denominator rounded to the nearest integer, halves to even.
Wide RoundHalfEven(Wide numerator, Wide denominator)
{
    const Wide down = FloorDivide(numerator, denominator);
    // Flooring keeps the rest from being negative, also below zero. 5 / 2 is a tie at the even 2
    // and stays; 7 / 2 is a tie at 3 and becomes 4.
    const Wide twiceRest = 2 * (numerator - down * denominator);
    if (twiceRest > denominator || (twiceRest == denominator && down % 2 != 0)) {
        return down + 1;
    }
    return down;
}

Wide PowerOfTwoModulo(int exponent, Wide modulus)
{
    Wide result = 1 % modulus;
    Wide base = 2 % modulus;
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 != 0) {
            result = result * base % modulus;
        }
        base = base * base % modulus;
    }
    return result;
}

Wide Modulo(Wide value, Wide modulus) { return (value % modulus + modulus) % modulus; }

}  // namespace

PalacePlace ExactPlaceAt(const ExactRuler& ruler, double position)
{
    // position = mantissa * 2^exponent exactly.
    int exponent = 0;
    const double fraction = std::frexp(position, &exponent);
    const Wide mantissa = static_cast<long long>(std::ldexp(fraction, kMantissaBits));
    exponent -= kMantissaBits;

    const Wide scaledCycle = ruler.cycleMm * ruler.positionScale;
    const Wide scaledMantissa = mantissa * ruler.positionScale;
    // Stays 0 for the tiniest positions: the scaled mantissa is below 2^70, so dividing it by
    // 2^127 or more rounds to 0.
    Wide scaledInCycle = 0;
    if (exponent >= 0) {
        // The full power could overflow 128 bits, so both factors are reduced first.
        scaledInCycle =
            Modulo(Modulo(scaledMantissa, scaledCycle) * PowerOfTwoModulo(exponent, scaledCycle),
                   scaledCycle);
    } else if (-exponent < kWideBits) {
        const Wide scaled = RoundHalfEven(scaledMantissa, Wide{1} << -exponent);
        scaledInCycle = Modulo(scaled, scaledCycle);
    }

    // Quotient by the palace width (cycle / palaces) in units of 1 / factor palace.
    const Wide quotient =
        RoundHalfEven(scaledInCycle * ruler.palaces * ruler.quotientFactor, scaledCycle);
    // The last modulo turns a whole cycle into palace 0. On the 522 ruler, 521.999 gives the
    // quotient 80000, hence sub-division 40, which becomes 0.
    const Wide subdivision =
        quotient * ruler.subdivisions / ruler.quotientFactor % (ruler.palaces * ruler.subdivisions);
    return {static_cast<int>(subdivision / ruler.subdivisions),
            static_cast<int>(subdivision % ruler.subdivisions)};
}

}  // namespace nox::ruler::test
