// Times of the timetable: minutes, hundredths of an hour (centihours: 150 is
// an hour and a half) and slots (a number of places per hour), the
// conversions between them and their text forms (8h30, 8,50, digit masks),
// and the checks of a fixed five-character time entry field ("08h30").
//
// Two settings are fixed at start-up: the hour character ('h') and the
// separator of hours and hundredths (the decimal separator of the regional
// settings).
//
// Thread contract: free functions; the settings are read atomically.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

namespace TCustomTime {

enum TypeFormatHeure : uint8_t { FH_HeuresMinutesSecondes = 0, FH_HeuresMinutes = 1, FH_CentiemesHeures = 2 };

char16_t CaractereHeure();
char16_t SeparateurCentiemes();
// Start-up only: replaces the separator taken from the regional settings.
void DefinirSeparateurCentiemes(char16_t ASeparateur);
// '.' when the hour character is 'h', else 'h'.
char16_t SeparateurHeureEtranger();

// Both keep the sign and round to nearest: 45 minutes are 75 centihours.
int32_t MinuteToCentihour(int32_t AMinutes);
int32_t CentihourToMinute(int32_t ACentihours);
double MinuteToHour(int32_t AMinutes);
// Hours, the hour character, minutes on two digits: -95 gives "-1h35".
Chaine MinuteToString(int32_t AMinutes);
// "2h75" gives 195, "-1h30" gives -90, "45" gives 45; the hour character or,
// when absent, the foreign separator splits hours and minutes. Raises
// EConvertError for a part that is not an integer.
int32_t StringToMinute(const Chaine& AChaine);
// 105 gives "1,05"; minimised, 100 gives "1" and 150 "1,5".
Chaine CentihourToString(int32_t ACentihours, bool Minimiser);
// "1,30" gives 130; the part after the separator is read as written.
int32_t StringToCentihour(const Chaine& AChaine);
// HeureCentieme in centihours: 850 gives "8h30", or "8,50" in hundredths.
// Without Format no separator; CarSepar empty means the hour character.
Chaine HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const Chaine& CarSepar);
Chaine DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme);
// A duration in seconds as hours and minutes, rounded to the minute (a rest
// above 30 seconds adds one). 3725 gives "01h02mn00s" with Remplissage "0"
// and AvecMn, "1h02" with neither. CaracHeure empty means the hour character;
// AvecSepMilliers groups the hours by three with blanks.
Chaine TempsEnChaine(int64_t ASecondes, const Chaine& Remplissage, bool EnCentiemes, bool AvecMn,
                     const Chaine& CaracHeure = Chaine(), bool AvecSepMilliers = false);
// A non-negative value written through a digit mask read from its end: "0" a
// digit, "#" a digit or a blank, "*" as many digits as needed, "[...]" a group
// left out once the value is exhausted; other characters are copied.
Chaine FormaterNombreMasque(uint64_t AValeur, const Chaine& AMasque);
// Seconds as hours, minutes and seconds, hours and minutes, or hours and
// hundredths of an hour, each part through its mask ("0", "00", "00" when
// empty): 5400 with "h" in hours and minutes gives "1h30".
Chaine FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, const Chaine& ASeparateur,
                     const Chaine& AStrFormatH, const Chaine& AStrFormatM, const Chaine& AStrFormatS);
// NbPlaces in thousandths of a slot, PlacesHeure slots per hour (a divisor of
// 36): as hours and minutes ("01h30") or hours and hundredths.
Chaine DureePlaceEnChaine(bool EnHeure, int32_t PlacesHeure, int32_t NbPlaces);

// The absolute difference of two date-times in whole minutes (seconds
// dropped), and in milliseconds; the day count does not wrap.
int64_t DifferenceDateTime(TDateTime D1, TDateTime D2);
int64_t DifferenceDateTimeMS(TDateTime D1, TDateTime D2);
// The time of day AHeures:AMinutes, or a whole day (1.0) when AHeures > 23.
// Raises EConvertError when AMinutes > 59.
TDateTime EncoderHeures(uint16_t AHeures, uint16_t AMinutes);
TDateTime MinutesEnDateTime(int32_t AMinutes);
// Hour x 60 + minute of the time of day.
int32_t DateTimeEnMinutes(TDateTime ADateTime);

// Checks and completes a five-character entry "hh?mm" whose third character
// is the hour abbreviation: " 8h 5" becomes " 8h05". False for a text shorter
// than five characters or a time that is not valid.
bool ValideTime(Chaine& AChaine, char16_t AAbreviationHeure);
bool ValideTime(Chaine& AChaine);
// True, and the text emptied, when characters 1, 2, 4 and 5 are blanks.
bool EmptyTime(Chaine& AChaine);

}  // namespace TCustomTime
