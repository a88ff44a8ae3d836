
 /* Expected search rows by itert; the count before wdist, like 873, reappears one column earlier
    in the next row. */
 new!!->  400 2.285e-01 4000 1536 873  wdist=6440  itert=1
 new!!->  400 9.365e-02 4000 873 339  wdist=972  itert=2
 new!!->  400 3.538e-02 4000 339 121  wdist=-1468  itert=3
 new!!->  400 4.969e-03 4000 121 16  wdist=-2804  itert=4
