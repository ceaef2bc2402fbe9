#!/usr/bin/env python3
"""Writes the GPS report fixtures of this folder: small reports in the fixed-column layout of the
South, Topcon and Hi-Target baseline-processing reports, with the fields at the columns that the
check-item search reads (1-based character columns, a Chinese character counting as one).
Code page 936, CR LF. Run from this folder; the golden cases of `gps-search` copy these files."""


def row(*fields, width=0):
    """A line with each (column, text) placed at its 1-based column, blanks between."""
    line = ""
    for column, text in fields:
        line = line.ljust(column - 1) + text
    return line.ljust(width)


def num(value, width):
    return str(value).rjust(width)


def write(name, lines):
    with open(name, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("gbk"))


# ---- South: loop closures and repeated baselines of one processing report.
south = [
    "                         南方GPS基线处理报告",
    "项目：城东控制网        坐标系：CGCS2000",
    "",
    "                         同步环闭合差检验",
    row((2, "环号"), (10, "环长(m)"), (22, "相对误差"), (35, "dX闭合差"), (46, "dY闭合差"), (57, "dZ闭合差")),
    "================================================================================",
    row((5, "1"), (10, num("2345.678", 12)), (24, "3.2ppm"), (35, num("0.01234", 11)), (46, num("-0.00456", 11)),
        (57, num("0.0071", 11))),
    "  环中的点:P001 P002 P003 ",
    row((5, "2"), (10, num("1876.5", 12)), (24, "5.1ppm"), (35, num("-0.0025", 11)), (46, num("0.00951", 11)),
        (57, num("-0.01049", 11))),
    "  环中的点:P002 P003 P004 P005 ",
    "",
    "                         重复基线检验",
    row((4, "基线名"), (39, "dX(m)"), (51, "dY(m)"), (63, "dZ(m)"), (75, "边长(m)")),
    "================================================================================",
    row((4, "P001-P002.0561"), (39, num("-1523.4567", 12)), (51, num("2345.1234", 12)), (63, num("12.3456", 12)),
        (75, num("2796.8801", 12))),
    row((4, "P001-P002.0562"), (39, num("-1523.4581", 12)), (51, num("2345.1207", 12)), (63, num("12.3512", 12)),
        (75, num("2796.8785", 12))),
    row((4, "P003-P004.0561"), (39, num("845.0021", 12)), (51, num("-332.1", 12)), (63, num("-2.0045", 12)),
        (75, num("908.1546", 12))),
]
write("south.txt", south)

# ---- Topcon: the loop closure file and the baseline report.
def topcon_loop(points, length, labels, d):
    return [
        " " + " - ".join(points),
        row((10, "环长 =" + length), (30, "m")),
        "",
        row((3, "分量"), (12, "闭合差(m)")),
        "  " + "".join(label + "\\" + f"{p}{label}.tps"[:12].ljust(12) for p, label in zip(points, labels)),
        "",
        row((3, "dX"), (9, num(d[0], 10))),
        row((3, "dY"), (9, num(d[1], 10))),
        row((3, "dZ"), (9, num(d[2], 10))),
        "",
        "--------------------------------------------",
        "",
    ]


topcon_loops = [
    "拓普康GPS环闭合差报告",
    "工程目录: D:\\GPS\\城东",
    "",
    *topcon_loop(["P001", "P002", "P003"], "2345.67", ["0561", "0561", "0561"], ["0.0123", "-0.0045", "0.0071"]),
    *topcon_loop(["P002", "P003", "P004"], "1876.54", ["0561", "0562", "0562"], ["-0.0025", "0.0095", "-0.0105"]),
    *topcon_loop(["P003", "P005"], "908.15", ["0562", "0562"], ["0.0008", "-0.0011", "0.0004"]),
]
write("topcon.txt", topcon_loops)


def topcon_baseline(name, label, values):
    return row((7, name), (17, label), (39, num(values[0], 12)), (52, num(values[1], 12)), (65, num(values[2], 12)),
               (78, num(values[3], 12)))


topcon_rep = [
    "拓普康GPS基线成果",
    row((7, "基线"), (17, "时段"), (39, "dX(m)"), (52, "dY(m)"), (65, "dZ(m)"), (78, "斜距(m)")),
    "==========================================================================================",
    topcon_baseline("P001-P002", "0561A", ["-1523.4567", "2345.1234", "12.3456", "2796.8801"]),
    topcon_baseline("P002-P003", "0561A", ["845.0021", "-332.1", "-2.0045", "908.1546"]),
    topcon_baseline("P002-P001", "0562B", ["1523.4581", "-2345.1207", "-12.3512", "2796.8785"]),
    topcon_baseline("P001-P003", "0562B", ["-678.4546", "2013.0234", "10.3411", "2124.3102"]),
    topcon_baseline("P001-P002", "0563C", ["-1523.4549", "2345.1251", "12.3398", "2796.8812"]),
]
write("topcon.rep", topcon_rep)

# ---- Hi-Target: loop closures (.isd), repeated baselines (.isc), free-network corrections.
def hi_baseline(a, b, rest=""):
    return row((3, a), (7, "-"), (8, b), (14, rest))


def hi_loop_header(marker, n, w, wx, wy, ratio):
    return row((2, marker + num(n, 2) + ")"), (29, num(w, 7)), (40, num(wx, 7)), (51, num(wy, 7)),
               (58, num(ratio, 13)))


hi_loops = [
    "中海达GPS闭合环检验",
    "",
    hi_baseline("P001", "P002", "0561"),
    hi_baseline("P002", "P003", "0561"),
    hi_baseline("P003", "P001", "0561"),
    "  ------------------------------------------------------------------",
    hi_loop_header("同步环(", 3, "12.3", "-4.5", "7.1", "3.2"),
    "",
    hi_baseline("P002", "P003", "0562"),
    hi_baseline("P003", "P004", "0562"),
    hi_baseline("P004", "P005", "0563"),
    hi_baseline("P005", "P002", "0563"),
    "  ------------------------------------------------------------------",
    hi_loop_header("异步环(", 4, "-2.5", "9.5", "-10.5", "5.1"),
]
write("hitarget.isd", hi_loops)


def hi_repeated(name, values):
    return row((3, name), (36, num(values[0], 16)), (52, num(values[1], 13)), (65, num(values[2], 13)),
               (78, num(values[3], 13)))


hi_rep = [
    "中海达GPS重复基线检验",
    "",
    hi_repeated("P001-P002.0561", ["2796.8801", "-1523.4567", "2345.1234", "12.3456"]),
    hi_repeated("P001-P002.0562", ["2796.8785", "-1523.4581", "2345.1207", "12.3512"]),
    hi_repeated("P001-P002.0563", ["2796.8812", "-1523.4549", "2345.1251", "12.3398"]),
    "  ------------------------------------------------------------------------------------------",
    row((2, "重复边( 3)"), (20, "较差限值 0.012")),
    "",
    hi_repeated("P003-P004.0561", ["908.1546", "845.0021", "-332.1", "-2.0045"]),
    hi_repeated("P003-P004.0562", ["908.1561", "845.0033", "-332.1012", "-2.0051"]),
    "  ------------------------------------------------------------------------------------------",
    row((2, "重复边( 2)"), (20, "较差限值 0.010")),
]
write("hitarget.isc", hi_rep)


def hi_free(name, length, corrections, relative):
    return [
        row((2, name), (54, num(length, 12))),
        row((17, num(corrections[0], 13)), (30, num(corrections[1], 12)), (42, num(corrections[2], 12)),
            (60, num(relative, 10))),
    ]


hi_free_network = [
    "中海达GPS自由网平差基线改正",
    row((2, "基线"), (17, "dX改正(m)"), (30, "dY改正(m)"), (42, "dZ改正(m)"), (54, "边长(m)")),
    *hi_free("P001→P002", "2796.8795", ["0.0012", "-0.0008", "0.0021"], "0.9ppm"),
    *hi_free("P002→P003", "908.1549", ["-0.0004", "0.0015", "-0.0002"], "1.7ppm"),
]
write("hitarget-free.txt", hi_free_network)
