
 -=-=   last  best result -  N=0  errN=2 ----p_dec=0.000901 ------=======
 
 -----------------KDP spectre end-----------------nan=420--------

 
 -----------------KPR weghts start-----------------nan=420--------

 CHANGES POL RESULTS 
  1 0 3 1
  1 2 2 2
  2 1 1 2
  1 2 0 1
 
 -----------------kpr spectre  new start-----------------AN=0.000000--------
