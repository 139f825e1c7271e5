/*
 * Asks Windows for the free memory and disk room; a failed call yields an empty result, which sets
 * no limit.
 */
#include "rendszer/rendszerkeret.h"

#include <windows.h>

std::vector<memoriaHatar> rendszerHatarok() {
  MEMORYSTATUSEX allapot{};
  // The call fails unless dwLength holds the structure's size beforehand.
  allapot.dwLength = sizeof allapot;
  if (!::GlobalMemoryStatusEx(&allapot)) return {};
  return {{static_cast<std::size_t>(allapot.ullAvailPhys), "a szabad memoria"},
          {static_cast<std::size_t>(allapot.ullAvailVirtual),
           "a folyamat cimterkorlatja alatt szabad memoria"}};
}

keret lemezKeret(const std::filesystem::path& mappa) {
  ULARGE_INTEGER szabad{};
  if (!::GetDiskFreeSpaceExW(mappa.c_str(), &szabad, nullptr, nullptr)) return {};
  return {static_cast<std::size_t>(szabad.QuadPart), "a lemezen szabad hely"};
}
