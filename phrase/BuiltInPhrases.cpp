/*
 * Holds the ready-made phrases with their themes and turns a random number into an index of that
 * table. The phrase window supplies the number and looks up the phrase and theme at the index it
 * gets back.
 */
#include "phrase/BuiltInPhrases.h"

namespace morvath {
namespace {

constexpr TextView food = U"COMIDA";
constexpr TextView classroom = U"OBJETOS DE S/CLASES";
constexpr TextView weather = U"CLIMAS";
constexpr TextView clothes = U"ROPA Y/O COMPLEMENTOS";
constexpr TextView transport = U"MEDIOS DE TRANSPORTE";

} // namespace

// clang-format off
constexpr std::array<BuiltInPhrase, 25> builtInPhrases{{
    {U"HAMBURGUESA CON PAPAS", food},
    {U"ESPAGUETI CON ALBONDIGAS", food},
    {U"FILETE Y SALSA", food},
    {U"OMELET CON JAMON", food},
    {U"PAN CON MERMELADA", food},
    {U"LIBRO Y MARCATEXTO", classroom},
    {U"LIBRETA Y PLUMA", classroom},
    {U"LAPIZ CON BORRADOR", classroom},
    {U"REGLA Y ESCUADRA", classroom},
    {U"CALCULADORA Y PAPEL", classroom},
    {U"NUBLADO CON VIENTO", weather},
    {U"SOLEADO Y CALIENTE", weather},
    {U"FRIO CON NIEVE", weather},
    {U"FRESCO CON BRISA", weather},
    {U"SECO Y CALIENTE", weather},
    {U"PLAYERA Y CHAQUETA", clothes},
    {U"ZAPATOS CON AGUJETAS", clothes},
    {U"SUETER TEJIDO", clothes},
    {U"BLUSA Y ZAPATOS", clothes},
    {U"BUFANDA Y GUANTES", clothes},
    {U"AUTOMOVIL Y BICICLETA", transport},
    {U"METRO SUBTERRANEO", transport},
    {U"MOTOCICLETA Y TRANVIA", transport},
    {U"TAXI Y MINIBUS", transport},
    {U"BARCO Y AVION", transport},
}};
// clang-format on

std::int16_t drawnIndex(float r)
{
    // The halved product is cut to 0 to 24: r = 0.5 makes 12.5 and gives 12, r = 0.99 makes 24.75
    // and gives 24. An r of 1 would give 25, past the end.
    constexpr std::int16_t intRandomSpan = 50; // Two steps to a phrase.
    // Without a matching span, added phrases would never be drawn, and removed ones would leave
    // indexes past the end.
    static_assert(intRandomSpan / 2 == builtInPhrases.size());
    // In double precision the product is exact, so it never rounds up to the next index.
    return static_cast<std::int16_t>(intRandomSpan * double{r} / 2);
}

} // namespace morvath
