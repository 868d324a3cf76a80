// The header of the per-user settings data and the choice of the layout
// that reads them.
//
// The current layout starts with the Cardinal 0x5055 (the bytes "UP", 0, 0)
// and the four numbers of its version (written as 8.0.6.7). Older data
// starts with the first three version numbers, the fourth at offset 28 from
// version 5.0.0 on. Data of a version below 5.0.0 is not read: the user is
// told with the text of the key "SupNetBaseUtilisateurVersionTropAncienne".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/system/Version.h"

constexpr uint32_t KSignatureParametresUtilisateur = 0x5055;
inline constexpr char16_t KCleVersionParametresTropAncienne[] = u"SupNetBaseUtilisateurVersionTropAncienne";

// 8.0.6.7.
TypeVersion VersionParametresUtilisateur();

// The version from the first 32 bytes; none when fewer are there.
std::optional<TypeVersion> LireEnteteParametresUtilisateur(const uint8_t* AOctets, size_t ATaille);
// The five Cardinals of the current header.
void EcrireEnteteParametresUtilisateur(std::vector<uint8_t>& AOctets);

enum TypeLectureParametresUtilisateur : uint8_t {
  lpuTropAncienne,  // below 5.0.0
  lpuAncienne,      // 5.0.0 to below 8.0.0
  lpuCourante
};
TypeLectureParametresUtilisateur LectureParametresUtilisateur(const TypeVersion& AVersion);
// The translated text of KCleVersionParametresTropAncienne filled with the
// version's text ("4.2.0.0").
Chaine MessageVersionParametresTropAncienne(const TypeVersion& AVersion);
