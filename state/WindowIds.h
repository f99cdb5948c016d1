#pragma once

#include <string_view>

/// The ids by which one window asks for another without including it.
namespace morvath::id {

inline constexpr std::string_view frmInicio = "frmInicio";
inline constexpr std::string_view frmMenu = "frmMenu";
inline constexpr std::string_view frmMorvath = "frmMorvath";
inline constexpr std::string_view frmWord = "frmWord";
inline constexpr std::string_view frmDiseño = "frmDiseño";
inline constexpr std::string_view frmAyuda = "frmAyuda";
inline constexpr std::string_view frmAcerca = "frmAcerca";

} // namespace morvath::id
