#!/usr/bin/env python3
"""Writes a CASS-like DXF drawing of about N lines (code page 936, CR LF) for the benchmarks:
land-use patch lines (LWPOLYLINE with CASS extended data: DLDM and its land-class code) and
parcel boundaries (feature code 300000 with number, owner and land class)."""
import random
import sys

def main():
    target = int(sys.argv[1])
    path = sys.argv[2]
    rnd = random.Random(20140615)
    classes = ["114", "011", "013", "031", "072", "114", "203"]
    head = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
    lines = 4
    with open(path, "wb") as out:
        out.write(head.encode("ascii"))
        chunk = []
        handle = 0x1F0
        while lines < target - 4:
            handle += 1
            x, y = 512300 + rnd.random() * 2000, 3401200 + rnd.random() * 2000
            n = rnd.randint(4, 12)
            parts = ["  0", "LWPOLYLINE", "  5", format(handle, "X"), "330", "1F", "100", "AcDbEntity",
                     "  8", "DLTB" if handle % 3 else "JZD", "100", "AcDbPolyline", " 90", "%6d" % n, " 70", "     1",
                     " 43", "0.0"]
            for k in range(n):
                parts += [" 10", "%.3f" % (x + k * 7.31), " 20", "%.3f" % (y + (k % 3) * 5.17)]
            parts += ["1001", "SOUTH"]
            if handle % 3:
                parts += ["1000", "DLDM", "1000", rnd.choice(classes), "1000", "DLMC", "1000", "\u8015\u5730"]
            else:
                parts += ["1000", "300000", "1000", "%05d" % (handle % 100000), "1000", "\u5f20\u4e09",
                          "1000", rnd.choice(["81", "072", "122", "011"]), "1000", "TUFU", "1000", "3401.20-512.30"]
            lines += len(parts)
            chunk.append("\r\n".join(parts) + "\r\n")
            if len(chunk) >= 2000:
                out.write("".join(chunk).encode("gbk"))
                chunk = []
        out.write("".join(chunk).encode("gbk"))
        out.write(b"  0\r\nENDSEC\r\n  0\r\nEOF\r\n")

if __name__ == "__main__":
    main()
