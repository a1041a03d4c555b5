#!/usr/bin/env python3
"""Writes the Names and Faces name list, resources/faces/names.xml.

    python3 tools/names/make_names.py [output file]

The lists are real first names and surnames from many countries, written in
plain letters A-Z and a-z only: the recall scoring folds the case of those
letters and nothing else, so a name with an accent could never be typed back
the way it is shown. No list holds a name twice.
"""
import sys
from pathlib import Path

MEN = """
Adam Ahmed Alejandro Andrei Arjun Bruno Carlos Chen Daniel David Diego Elias
Emre Erik Felix Finn Gabriel Hans Hiroshi Ibrahim Ivan Jakub Jamal James Javier
Jonas Kenji Kofi Lars Leon Liam Lucas Luca Marco Mateo Mehmet Mikhail Nikolai
Noah Olaf Omar Oscar Pablo Pedro Rafael Ravi Samuel Sven Tariq Thomas Victor
Wei Yusuf Zoltan Kwame
"""

WOMEN = """
Aisha Alice Amara Ana Anna Astrid Aylin Beatriz Camila Chiara Chloe Clara Daria
Elena Elif Emma Eva Fatima Freya Grace Hana Ingrid Irene Isabel Julia Katarina
Laila Lara Leila Lena Lucia Maja Maria Marta Mei Mila Nadia Naomi Nina Olivia
Priya Rosa Sakura Sara Selin Sofia Sophie Tamara Tanya Ursula Valentina Vera
Yasmin Yuki Zeynep
"""

SURNAMES = """
Abe Adeyemi Akhtar Alvarez Andersen Arslan Bakker Becker Bianchi Brown Campbell
Castro Chen Costa Cruz Demir Dubois Eriksson Fernandez Fischer Fontaine Garcia
Gomez Gonzalez Hansen Hoffmann Horvat Ibrahim Volkov Jansen Jensen Johansson
Kaya Keller Kim Kowalski Kruger Lambert Larsen Lee Lindqvist Lopez Martin Meyer
Moreau Morales Murphy Nakamura Nguyen Nielsen Novak Nowak Okafor Olsen Ortiz
Ozturk Papadopoulos Patel Perez Petrov Popescu Quinn Ramirez Reyes Ricci Rossi
Russo Sahin Sanchez Santos Sato Schmidt Schneider Silva Smith Sokolov Suzuki
Tanaka Taylor Torres Vargas Vasquez Wagner Walker Wang Weber Williams Wilson
Yamamoto Yilmaz Young Zhang Zimmermann Ahmadi Baptiste Celik Dimitrov Eze Farouk
Gallagher Haddad Ito Jovanovic Kovacs Laurent Mendes Nakashima Ogunleye Park
Romero
"""

COUNTS = {"Erkek": 55, "Kadin": 55, "Soyad": 110}


def checked(element, text):
    names = text.split()
    if len(names) != COUNTS[element]:
        sys.exit(f"{element}: {len(names)} names, {COUNTS[element]} wanted")
    for name in names:
        if not name.isascii() or not name.isalpha():
            sys.exit(f"{element}: {name!r} is not plain letters")
    seen = set()
    for name in names:
        if name in seen:
            sys.exit(f"{element}: {name} twice")
        seen.add(name)
    return names


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "resources/faces/names.xml"
    lines = ['<?xml version="1.0" encoding="iso-8859-9"?>', "<NamesFaces>"]
    for element, text in (("Erkek", MEN), ("Kadin", WOMEN), ("Soyad", SURNAMES)):
        lines.append(f"  <{element}>")
        lines.extend(f"    <Name>{name}</Name>" for name in checked(element, text))
        lines.append(f"  </{element}>")
    lines.append("</NamesFaces>")
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text("\n".join(lines) + "\n", encoding="ascii", newline="\n")
    print(out)


if __name__ == "__main__":
    main()
