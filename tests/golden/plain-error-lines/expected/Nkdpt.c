
 
 /* Plain text log rather than C statements, despite the extension: the same block repeats for
    nan=450, 400, 350 and 300, stepping down by 50. Each block closes a KDP section, prints a 4x4
    table of KPR weights, then opens the next kpr section with AN=0.000000. The table is identical
    in all four blocks, and each row and column sums to 6, e.g. 2+1+2+1. */
 -----------------KDP spectre end-----------------nan=450--------

 
 -----------------KPR weghts start-----------------nan=450--------

 CHANGES POL RESULTS 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 -----------------kpr spectre  new start-----------------AN=0.000000--------

 
 -----------------KDP spectre end-----------------nan=400--------

 
 -----------------KPR weghts start-----------------nan=400--------

 CHANGES POL RESULTS 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 -----------------kpr spectre  new start-----------------AN=0.000000--------

 
 -----------------KDP spectre end-----------------nan=350--------

 
 -----------------KPR weghts start-----------------nan=350--------

 CHANGES POL RESULTS 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 -----------------kpr spectre  new start-----------------AN=0.000000--------

 
 -----------------KDP spectre end-----------------nan=300--------

 
 -----------------KPR weghts start-----------------nan=300--------

 CHANGES POL RESULTS 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 -----------------kpr spectre  new start-----------------AN=0.000000--------
