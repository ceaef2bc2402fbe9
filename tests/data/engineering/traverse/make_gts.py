#!/usr/bin/env python3
"""Writes the observation fixture of this folder: the raw observations of a Topcon total station in
GTS form, as the connecting-traverse conversion reads them. A station record starts with "'" (the
name, one character, then "(" and after ")" the 5-character instrument height); an observation
starts with "_+" (the target, then 28 characters up to "d"), "d" and one character before the
8-character slope distance in millimetres, "m" before the two 7-character angles (0.0001 of a
packed degree-minute-second value, one character between them) and "," before the 5-character
target height. The instrument frames each transfer block with five characters and STX (code 2),
which the reader removes. The marks d, m and , appear nowhere else. Code page 936, CR LF."""


def observation(target, distance_mm, angle1, angle2, height):
    return ("_+" + target + "0" * (28 - 0) + "d+" + f"{distance_mm:08d}" + "m" + f"{angle1:07d}" + "+" +
            f"{angle2:07d}" + "," + height)


def station(name, instrument_height, observations, frame):
    return ["'" + name + " (" + "A" + ")" + instrument_height, *observations, frame + "\x02"]


lines = [
    "GTS-7 RAW 0561",
    *station("K2", "1.452", [
        observation("K1", 156789, 0, 0, "1.500"),
        observation("T1", 212345, 1234520, 1803045, "1.500"),
        observation("T1", 212349, 1234518, 2403050, "1.600"),
    ], "B0A1F"),
    *station("T1", "1.430", [
        observation("K2", 212347, 0, 0, "1.500"),
        observation("K3", 198002, 2015512, 900015, "1.550"),
        observation("K4", 301450, 3101030, 895959, "1.500"),
    ], "B0A2E"),
    # A block of fewer than 200 characters: a station set up but not observed.
    "'T9 (A)1.400",
    "END",
]
with open("obs.gts", "wb") as f:
    f.write("".join(line + "\r\n" for line in lines).encode("gbk"))
with open("known.dat", "wb") as f:
    f.write("K1,GP01,500123.456,3400123.789,45.6\r\nK2,GP02,500300.1,3400250.25,\r\nK3,GP03,500700,3400300,0\r\n"
            "K4,GP04,500900.5,3400100.25,52.125\r\n".encode("gbk"))
