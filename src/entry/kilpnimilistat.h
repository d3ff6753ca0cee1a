#pragma once
// The eight competitor-name lists of the entry windows, kept sorted.
#include <QString>

// Adds the name to each list at its sorted place.
void LisaaNimiListoihin(const QString &nimi);
// Deletes the first item equal to the name from each list that has one.
void PoistaNimiListoista(const QString &nimi);
