
 ===========          start  KVT5151  ============================
   Current time: Wed Dec 16 02:57:54

 convolution MTD erasures
  with 2 tipes of DP  last corr -   01/10/18 
  ----------------  code=5151  -----------------------
 ===========================================================
second search: per-iteration mode, itert 1 to 4, ndlt 0, shirdiap 1

 ===========================================================
  kst=1 
  kst1=7 
  arate=0.500000 times
  erts=0    var erasure 
  nporpls=0    dop por right place 
  n2winf=0   inf_w_dop_threshold 
  kwmay=0  can changes in syndrom weights 
  nwvalue=0   values in syndrom weights 
  fprk=0 
  nmccd =0 -number  of ouputing file
  wvar2=1  All kdp =0 if wvar2=0
  infind =0 
  nabc =1  (if =0 --> 0 check noise)
 nopt=1 1 - norm work, 0 - opt  true input
 vardist=1 1 - norm work dp1, 0 - opt  ~true decoding 
   ndkdd=1000   errlim=100000000 
   ndlt=0 realm for kdp 
  1-99 kdp - weights 
   sprt=0 print erasures if =2 
  print erasures if =2 
   dindp=1     ======>  rcminuse=0  
   nvshir=0     nvdlta=0     totsee=0 
   vbdp=2    minmpd=4    shirdiap=1    vartotssc=13 
   longv=0 
   amplch=1 
   jcheck=0 
   mincheck=0 
   addJw=0 
   ======================================
  start variants looked for    -=-   longv=0 
  itert=4 
  strp=0 
  bnd1=2 
   curprt   wcp=1 (if=0-curprint err  last  and  before)         rkk=0 
    nptc(if=1 - form tests)=0   
 nk= 4, nr=4, R=4/8, 
 branches=>   0  0  1  1    --------------===========  
  nan=400 
  nlan=400 
  ndlan=50 
  c1=-3.010300 dB
  ANinf=-3.010300  dB
  ANver_delta=1.760913 
  ANver=1.760913 
  lan=0 
  ndlan=50   dindc=0   mbmod=0   md2l=4 
 L code parity control  N2 = 16   
  decp= 45 95 145 195 245 
  295 345 395 445 495 
  545 595 645 695 745 
  795 845 895 945 995 
  1045 1095 1145 1195 1245 
  1295 1345 1395 1445 1495 
  1545 1595 1645 1695 1745 
  1795 1845 1895 1945 1995 
  2045 2095 2145 2195 2245 
  2295 2345 2395 2445 2495 
  2545 2595 2645 2695 2745 
  2795 2845 2895 2945 2995 
  3045 3095 3145 3195 3245 
  3295 3345 3395 3445 3495 
  3545 3595 3645 3695 3745 
  3795 3845 3895 3945 3995 
  4045 4095 4145 4195 4245 
  4295 4345 4395 4445 4495 
  4545 4595 4645 4695 4745 
  4795 4845 4895 4945 4995 
  kpr40=0 
 ====================== 
 ++++--- jarr  pol  variations  ----++
 4 4 4 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 4 4 4 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 4 4 4 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 4 4 4 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 -=-=1-=-=-  INF  Weight  spectre  -=-=-==1=-=-=-
 -=-=-=-=-  INF  start pol branch J    -=-=-===-=-=- nan=400
 ------ i=1 ====== W=6
 ------ i=2 ====== W=6
 ------ i=3 ====== W=6
 ------ i=4 ====== W=6
 ======nmk82=0 ====-1-st   added parameter
 =========lim88=0 =======- free parameter 
 ======nmk9=0 ====-2-nd  added  parameter
 ++++--- massJw  start  weights ----++
 2 1 2 1 
 1 2 2 1 
 2 1 1 2 
 1 2 1 2 
 =========limmart=0 =======-3-d free parameter 
  code d=7 length=45
 --------------------------------------------- 
 ===================== 
 control width     nstep=2  
  start  DP   inmst=0 
 =====================
 ===========---    inmst=0   ----=====start place  for optimization ====
 ===========--- nstep=2  --ширина динамического поиска--========= 
      ===== old var inm start- inmst=0 ===================== 
  controln=0 
 
 --w1-------adapted polinomes--w1-- 
 ----KPR weghts start corr  --------nan=400--------

 -12=adapted polinomes=21- 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 =====repeat=======
==========    limit search=0   ============
========
 ========repeat=======repeat===============================
 ====repeat========
==========    curr  nan=400   ============
========
 ====================================================== 
  time is       0 s     
  kmsh=7    
  1-st decoder  npdcr[0]=1  npdcr[1]=45    npdcr[2]=95          
  slide length is       67905 bits    
 
 *************************************************** 
 din prog par from dinprg4d.c  
 --------------------------------------------- 
 =====================
 ===========---    inmst=3   ----=====start place  for optimization ====
 ===========--- nstep=2  --ширина динамического поиска--=========
 kdp  
  slide length is       67919 bits    
 ------------- nstep=2  ----------
 ------------- start kdp=0  ----------
 ========================== 
   din prog work  start 
 new decp= 45 95 145 195 
245 295 345 395 445 
495 545 595 645 695 
745 795 845 895 945 
995 1045 1095 1145 1195 
1245 1295 1345 1395 1445 
1495 1545 1595 1645 1695 
1745 1795 1845 1895 1945 
1995 2045 2095 2145 2195 
2245 2295 2345 2395 2445 
2495 2545 2595 2645 2695 
2745 2795 2845 2895 2945 
2995 3045 3095 3145 3195 
3245 3295 3345 3395 3445 
3495 3545 3595 3645 3695 
3745 3795 3845 3895 3945 
3995 4045 4095 4145 4195 
4245 4295 4345 4395 4445 
4495 4545 4595 4645 4695 
4745 4795 4845 4895 4945 
4995  
 ===========  J  branches check form===============
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=0 varW=2
 i=0 kdp=1   i=100 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =0 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=1070   A/n=0.000000 
 func=1070 -=n(kdp)=0 kdp[inm]=1 ntstep=1 
 !!!! i=0 <> kdp=1   
 !!!! i=100 <> kdp=1   
  
 +++ func=1070 n(kdp)=0 kdp[inm]=1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=1 ==-== 
 1-nd step of 2-nd var optimizer   W=1  T=3  f=1070
  -+-+   start sum=1070     
 -++- nfst=0 nph=0 nnmb=0 sst=6680000 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=1 varW=2
 i=0 kdp=2   i=100 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =0 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=1183   A/n=0.000000 
 func=1183 -=n(kdp)=0 kdp[inm]=2 ntstep=1 
 !!!! i=0 <> kdp=2   
 !!!! i=100 <> kdp=1   
  
 +++ func=1183 n(kdp)=0 kdp[inm]=2 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=2 ==-== 
 1-nd step of 2-nd var optimizer   W=2  T=3  f=1183
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=1070 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=2 varW=2
 i=0 kdp=0   i=100 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =0 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=982   A/n=0.000000 
 func=982 -=n(kdp)=0 kdp[inm]=0 ntstep=1 
 !!!! i=0 <> kdp=0   
 !!!! i=100 <> kdp=1   
  
 +++ func=982 n(kdp)=0 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=3 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=982
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=1070 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=3 varW=2
 i=0 kdp=-1   i=100 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =0 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=982   A/n=0.000000 
 func=982 -=n(kdp)=0 kdp[inm]=-1 ntstep=1 
 !!!! i=0 <> kdp=-1   
 !!!! i=100 <> kdp=1   
  
 +++ func=982 n(kdp)=0 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=4 ==-== 
 1-nd step of 2-nd var optimizer   W=-1  T=3  f=982
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=1 sst=982 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=4 varW=2
 i=100 kdp=2   i=200 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=1077   A/n=0.000000 
 func=1077 -=n(kdp)=100 kdp[inm]=2 ntstep=1 
 !!!! i=0 <> kdp=0   
 !!!! i=100 <> kdp=2   
  
 +++ func=1077 n(kdp)=100 kdp[inm]=2 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=5 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=1077
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=982 nlast=3  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=5 varW=2
 i=100 kdp=0   i=200 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=873   A/n=0.000000 
 func=873 -=n(kdp)=100 kdp[inm]=0 ntstep=1 
 !!!! i=0 <> kdp=0   
 !!!! i=100 <> kdp=0   
  
 +++ func=873 n(kdp)=100 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=6 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=873
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=982 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=6 varW=2
 i=100 kdp=-1   i=200 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=873   A/n=0.000000 
 func=873 -=n(kdp)=100 kdp[inm]=-1 ntstep=1 
 !!!! i=0 <> kdp=0   
 !!!! i=100 <> kdp=-1   
  
 +++ func=873 n(kdp)=100 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=7 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=873
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=1 sst=873 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=7 varW=2
 i=0 kdp=1   i=100 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =0 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=967   A/n=0.000000 
 func=967 -=n(kdp)=0 kdp[inm]=1 ntstep=1 
 !!!! i=0 <> kdp=1   
 !!!! i=100 <> kdp=0   
  
 +++ func=967 n(kdp)=0 kdp[inm]=1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=8 ==-== 
 1-nd step of 2-nd var optimizer   W=1  T=3  f=967
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=873 nlast=3  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=8 varW=2
 i=0 kdp=-1   i=100 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =0 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=873   A/n=0.000000 
 func=873 -=n(kdp)=0 kdp[inm]=-1 ntstep=1 
 !!!! i=0 <> kdp=-1   
 !!!! i=100 <> kdp=0   
  
 +++ func=873 n(kdp)=0 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=9 ==-== 
 1-nd step of 2-nd var optimizer   W=-1  T=3  f=873
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=873 nlast=4  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=9 varW=2
 i=100 kdp=2   i=200 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=1077   A/n=0.000000 
 func=1077 -=n(kdp)=100 kdp[inm]=2 ntstep=2 
 !!!! i=0 <> kdp=0   
 !!!! i=100 <> kdp=2   
  
 +++ func=1077 n(kdp)=100 kdp[inm]=2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=10 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=1077
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=873 nlast=5  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=10 varW=2
 i=100 kdp=-2   i=200 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=873   A/n=0.000000 
 func=873 -=n(kdp)=100 kdp[inm]=-2 ntstep=2 
 !!!! i=0 <> kdp=0   
 !!!! i=100 <> kdp=-2   
  
 +++ func=873 n(kdp)=100 kdp[inm]=-2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=11 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=873
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=873 nlast=6  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=11 varW=2
 i=0 kdp=2   i=100 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =0 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=1109   A/n=0.000000 
 func=1109 -=n(kdp)=0 kdp[inm]=2 ntstep=2 
 !!!! i=0 <> kdp=2   
 !!!! i=100 <> kdp=0   
  
 +++ func=1109 n(kdp)=0 kdp[inm]=2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=12 ==-== 
 1-nd step of 2-nd var optimizer   W=2  T=3  f=1109
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=873 nlast=7  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=12 varW=2
 i=0 kdp=-2   i=100 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =0 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=873   A/n=0.000000 
 func=873 -=n(kdp)=0 kdp[inm]=-2 ntstep=2 
 !!!! i=0 <> kdp=-2   
 !!!! i=100 <> kdp=0   
  
 +++ func=873 n(kdp)=0 kdp[inm]=-2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=13 ==-== 
 1-nd step of 2-nd var optimizer   W=-2  T=3  f=873
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=873 nlast=8  2-2 var
 ===============dp23=================================   
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=13 varW=2
 i=100 kdp=0   i=200 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=873   A/n=0.000000 
 func=873 -=n(kdp)=100 kdp[inm]=0 ntstep=3 
 !!!! i=0 <> kdp=0   
 !!!! i=100 <> kdp=0   
  
 +++ func=873 n(kdp)=100 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=14 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=873
  -+-+   start sum=1070     
 -++- nfst=1 nph=3 nnmb=0 sst=873 nlast=9  2-2 var
 ===============dp23=================================   
 3=>ind2t=1 
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=14 varW=2
 i=100 kdp=0   i=200 kdp=2   
  new S-->  (nap1=0-nap2=3)  (nx1=-1 nx2=1)  (nx3=2-x4=4)  sstc=873 
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=873   A/n=0.000000 
 func=873 -=n(kdp)=100 kdp[inm]=0 ntstep=3 
 !!!! i=0 <> kdp=0   
 !!!! i=100 <> kdp=0   
  
 +++ func=873 n(kdp)=100 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 2=>ind2t=2  
 2-nd vardin prog work   ntry=15 ==-== 
 2-nd step of 2-nd var optimizer   W=0  T=2  f=873 
 ---------  nap1=0 nap2=3    nx1=-1 nx2=1    nx3=2 nx4=4    sstc=873
  -+-+   start sum=1070     
 -++- nfst=1 nph=3 nnmb=0 sst=873 nlast=10  2-2 var
 ===============dp23=================================   
 3=>ind2t=2 
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=15 varW=2
 i=100 kdp=0   i=200 kdp=4   
  new S-->  (nap1=0-nap2=3)  (nx1=-1 nx2=1)  (nx3=2-x4=4)  sstc=873 
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=873   A/n=0.000000 
 func=873 -=n(kdp)=100 kdp[inm]=0 ntstep=3 
 !!!! i=0 <> kdp=0   
 !!!! i=100 <> kdp=0   
  
 +++ func=873 n(kdp)=100 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 2=>ind2t=2  
 2-nd vardin prog work   ntry=16 ==-== 
 2-nd step of 2-nd var optimizer   W=0  T=4  f=873 
 ---------  nap1=0 nap2=3    nx1=-1 nx2=1    nx3=2 nx4=4    sstc=873
  -+-+   start sum=1070     
 -++- nfst=1 nph=3 nnmb=0 sst=873 nlast=11  2-2 var
 ===============dp23=================================   
 3=>ind2t=2 
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=16 varW=2
 i=100 kdp=0   i=200 kdp=2   
  new S-->  (nap1=0-nap2=3)  (nx1=-1 nx2=1)  (nx3=2-x4=4)  sstc=873 
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=967   A/n=0.000000 
 func=967 -=n(kdp)=100 kdp[inm]=0 ntstep=3 
 !!!! i=0 <> kdp=1   
 !!!! i=100 <> kdp=0   
  
 +++ func=967 n(kdp)=100 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 2=>ind2t=2  
 2-nd vardin prog work   ntry=17 ==-== 
 2-nd step of 2-nd var optimizer   W=1  T=2  f=967 
 ---------  nap1=0 nap2=3    nx1=-1 nx2=1    nx3=2 nx4=4    sstc=873
  -+-+   start sum=1070     
 -++- nfst=1 nph=3 nnmb=0 sst=873 nlast=12  2-2 var
 ===============dp23=================================   
 3=>ind2t=2 
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=17 varW=2
 i=100 kdp=0   i=200 kdp=4   
  new S-->  (nap1=0-nap2=3)  (nx1=-1 nx2=1)  (nx3=2-x4=4)  sstc=873 
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=967   A/n=0.000000 
 func=967 -=n(kdp)=100 kdp[inm]=0 ntstep=3 
 !!!! i=0 <> kdp=1   
 !!!! i=100 <> kdp=0   
  
 +++ func=967 n(kdp)=100 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 2=>ind2t=2  
 2-nd vardin prog work   ntry=18 ==-== 
 2-nd step of 2-nd var optimizer   W=1  T=4  f=967 
 ---------  nap1=0 nap2=3    nx1=-1 nx2=1    nx3=2 nx4=4    sstc=873
  -+-+   start sum=1070     
 -++- nfst=1 nph=3 nnmb=0 sst=873 nlast=13  2-2 var
 ===============dp23=================================   
 3=>ind2t=2 
 ------==============----- itert=1 
  new step ======>  2-nd vardin prog work   ntry=18 varW=2
 i=100 kdp=0   i=200 kdp=3   
  new S-->  (nap1=0-nap2=3)  (nx1=-1 nx2=1)  (nx3=2-x4=4)  sstc=873 
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =100 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=873   A/n=0.000000 
 func=873 -=n(kdp)=100 kdp[inm]=0 ntstep=3 
 !!!! i=0 <> kdp=0   
 !!!! i=100 <> kdp=0   
  
 +++ func=873 n(kdp)=100 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 -=-=-=-=- final print nan=400  -=- itert=1  -=--
 -=-=-=-=- before=10000000  -=- new result=873  -=- 
 -=-=-=-=- final p_dec=0.401250  -=- itert=1  -=- 
 - decoder with  1   iterations
 -2-CHANGES POL RESULTS -2- 
 -22-CHANGES POL RESULTS -22- 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 ------------KPR weghts end-----------AN=0.000000--------

 
 -----------------KDP spectre end--------------------AN=0.000000--------

 L code parity control  N2 = 16    md2 code loses = -0.280287   
 channel  J  sequence form
      1      0      0      6      0
      2      0      0      6      0
      3      0      0      6      0
      4      0      0      6      0

 everage    nan=400   
  arate=0.500000 times  c1=-3.010300 dB
 channel error in inf flow  p = 4.012500e-01   ANinf=-3.010300
  ANvdel_delta=1.760913 
 channel error in check flow  p = 3.840000e-01  ANver=1.760913   total inf 1- 0
 decoder result   p = 2.285340e-01     ----======---- last threshold errors = 873 модем =>=> 0
 channel  J  sequence form
      1      0      0      6      0
      2      0      0      6      0
      3      0      0      6      0
      4      0      0      6      0
 iteration number=>      1
  -====--  Decoder Line results     --===============-------        
     
        0      0      0    215      0 - Line - 1
        0      0      0    205      0 - Line - 2
        0      0      0    234      0 - Line - 3
        0      0      0    219      0 - Line - 4

  -------------------------------------------------------------------------- 
 +XX+--- kpr result pol choose ----++
  2  1  2  1 
  1  2  2  1 
  2  1  1  2 
  1  2  1  2 
 -=-=-=-=-  INF  result pol weights    -=-=-===-=-=- nan=400
 ------ i=1 ======new W=6   == start W=6 
 ------ i=2 ======new W=6   == start W=6 
 ------ i=3 ======new W=6   == start W=6 
 ------ i=4 ======new W=6   == start W=6 
 -=-=-=-=-  INF  Weight  spectre  -=-=-===-=-=-

    0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25  26

    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 
  873   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 -=- nan=400 -- 
  iteration number=>      1
                          45 - decoder places
                         667 - rc values
      0      0      0   1540      0 - errflow
 ***************************************************************************  
   4000   1605   1536    873      0 - decoder errors
 ***************************************************************************  
      0      0      0    667      0 - threshold inversions
    667      0      0    667      0 - good decisions
      0      0      0      0      0 - пакет до
      0      0      0      0      0 - пакет после
      0      0      0      0      0 -  own packet work 
      0      0   3879   6553      0 - syndrom weights
      0      0      0      0      0 - curr inf before  md2 work 
      0      0      0      0      0 - end result after  md2 work 
 delta errores==> 1334   -=-  decoder result    p = 2.285340e-01   nan=400
 - 555 -   0.00 2.285e-01 4000 1536 873  wdist=6440 
 -------------===================---------------
  -   detailed  inn symbol distribution 
  slide length is       68019 bits    
 ------------- nstep=2  ----------
 ------------- start kdp=1  ----------
 ========================== 
   din prog work  start 
 new decp= 45 95 145 195 
245 295 345 395 445 
495 545 595 645 695 
745 795 845 895 945 
995 1045 1095 1145 1195 
1245 1295 1345 1395 1445 
1495 1545 1595 1645 1695 
1745 1795 1845 1895 1945 
1995 2045 2095 2145 2195 
2245 2295 2345 2395 2445 
2495 2545 2595 2645 2695 
2745 2795 2845 2895 2945 
2995 3045 3095 3145 3195 
3245 3295 3345 3395 3445 
3495 3545 3595 3645 3695 
3745 3795 3845 3895 3945 
3995 4045 4095 4145 4195 
4245 4295 4345 4395 4445 
4495 4545 4595 4645 4695 
4745 4795 4845 4895 4945 
4995  
 ===========  J  branches check form===============
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=0 varW=2
 i=1 kdp=1   i=101 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =1 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=467   A/n=0.000000 
 func=467 -=n(kdp)=1 kdp[inm]=1 ntstep=1 
 !!!! i=1 <> kdp=1   
 !!!! i=101 <> kdp=1   
  
 +++ func=467 n(kdp)=1 kdp[inm]=1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=1 ==-== 
 1-nd step of 2-nd var optimizer   W=1  T=3  f=467
  -+-+   start sum=1070     
 -++- nfst=0 nph=0 nnmb=0 sst=6680000 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=1 varW=2
 i=1 kdp=2   i=101 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =1 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=534   A/n=0.000000 
 func=534 -=n(kdp)=1 kdp[inm]=2 ntstep=1 
 !!!! i=1 <> kdp=2   
 !!!! i=101 <> kdp=1   
  
 +++ func=534 n(kdp)=1 kdp[inm]=2 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=2 ==-== 
 1-nd step of 2-nd var optimizer   W=2  T=3  f=534
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=467 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=2 varW=2
 i=1 kdp=0   i=101 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =1 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=423   A/n=0.000000 
 func=423 -=n(kdp)=1 kdp[inm]=0 ntstep=1 
 !!!! i=1 <> kdp=0   
 !!!! i=101 <> kdp=1   
  
 +++ func=423 n(kdp)=1 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=3 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=423
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=467 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=3 varW=2
 i=1 kdp=-1   i=101 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =1 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=423   A/n=0.000000 
 func=423 -=n(kdp)=1 kdp[inm]=-1 ntstep=1 
 !!!! i=1 <> kdp=-1   
 !!!! i=101 <> kdp=1   
  
 +++ func=423 n(kdp)=1 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=4 ==-== 
 1-nd step of 2-nd var optimizer   W=-1  T=3  f=423
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=1 sst=423 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=4 varW=2
 i=101 kdp=2   i=201 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =101 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=496   A/n=0.000000 
 func=496 -=n(kdp)=101 kdp[inm]=2 ntstep=1 
 !!!! i=1 <> kdp=0   
 !!!! i=101 <> kdp=2   
  
 +++ func=496 n(kdp)=101 kdp[inm]=2 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=5 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=496
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=423 nlast=3  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=5 varW=2
 i=101 kdp=0   i=201 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =101 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=339   A/n=0.000000 
 func=339 -=n(kdp)=101 kdp[inm]=0 ntstep=1 
 !!!! i=1 <> kdp=0   
 !!!! i=101 <> kdp=0   
  
 +++ func=339 n(kdp)=101 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=6 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=339
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=423 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=6 varW=2
 i=101 kdp=-1   i=201 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =101 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=339   A/n=0.000000 
 func=339 -=n(kdp)=101 kdp[inm]=-1 ntstep=1 
 !!!! i=1 <> kdp=0   
 !!!! i=101 <> kdp=-1   
  
 +++ func=339 n(kdp)=101 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=7 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=339
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=1 sst=339 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=7 varW=2
 i=1 kdp=1   i=101 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =1 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=397   A/n=0.000000 
 func=397 -=n(kdp)=1 kdp[inm]=1 ntstep=1 
 !!!! i=1 <> kdp=1   
 !!!! i=101 <> kdp=0   
  
 +++ func=397 n(kdp)=1 kdp[inm]=1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=8 ==-== 
 1-nd step of 2-nd var optimizer   W=1  T=3  f=397
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=339 nlast=3  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=8 varW=2
 i=1 kdp=-1   i=101 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =1 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=339   A/n=0.000000 
 func=339 -=n(kdp)=1 kdp[inm]=-1 ntstep=1 
 !!!! i=1 <> kdp=-1   
 !!!! i=101 <> kdp=0   
  
 +++ func=339 n(kdp)=1 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=9 ==-== 
 1-nd step of 2-nd var optimizer   W=-1  T=3  f=339
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=339 nlast=4  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=9 varW=2
 i=101 kdp=2   i=201 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =101 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=496   A/n=0.000000 
 func=496 -=n(kdp)=101 kdp[inm]=2 ntstep=2 
 !!!! i=1 <> kdp=0   
 !!!! i=101 <> kdp=2   
  
 +++ func=496 n(kdp)=101 kdp[inm]=2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=10 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=496
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=339 nlast=5  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=10 varW=2
 i=101 kdp=-2   i=201 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =101 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=339   A/n=0.000000 
 func=339 -=n(kdp)=101 kdp[inm]=-2 ntstep=2 
 !!!! i=1 <> kdp=0   
 !!!! i=101 <> kdp=-2   
  
 +++ func=339 n(kdp)=101 kdp[inm]=-2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=11 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=339
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=339 nlast=6  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=11 varW=2
 i=1 kdp=2   i=101 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =1 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=475   A/n=0.000000 
 func=475 -=n(kdp)=1 kdp[inm]=2 ntstep=2 
 !!!! i=1 <> kdp=2   
 !!!! i=101 <> kdp=0   
  
 +++ func=475 n(kdp)=1 kdp[inm]=2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=12 ==-== 
 1-nd step of 2-nd var optimizer   W=2  T=3  f=475
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=339 nlast=7  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=12 varW=2
 i=1 kdp=-2   i=101 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =1 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=339   A/n=0.000000 
 func=339 -=n(kdp)=1 kdp[inm]=-2 ntstep=2 
 !!!! i=1 <> kdp=-2   
 !!!! i=101 <> kdp=0   
  
 +++ func=339 n(kdp)=1 kdp[inm]=-2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=13 ==-== 
 1-nd step of 2-nd var optimizer   W=-2  T=3  f=339
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=339 nlast=8  2-2 var
 ===============dp23=================================   
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=13 varW=2
 i=101 kdp=0   i=201 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =101 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=339   A/n=0.000000 
 func=339 -=n(kdp)=101 kdp[inm]=0 ntstep=3 
 !!!! i=1 <> kdp=0   
 !!!! i=101 <> kdp=0   
  
 +++ func=339 n(kdp)=101 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=14 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=339
  -+-+   start sum=1070     
 -++- nfst=1 nph=3 nnmb=0 sst=339 nlast=9  2-2 var
 ===============dp23=================================   
 3=>ind2t=1 
 ------==============----- itert=2 
  new step ======>  2-nd vardin prog work   ntry=14 varW=2
 i=101 kdp=0   i=201 kdp=3   
  new S-->  (nap1=0-nap2=3)  (nx1=-1 nx2=1)  (nx3=2-x4=4)  sstc=339 
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =101 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=339   A/n=0.000000 
 func=339 -=n(kdp)=101 kdp[inm]=0 ntstep=3 
 !!!! i=1 <> kdp=0   
 !!!! i=101 <> kdp=0   
  
 +++ func=339 n(kdp)=101 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 -=-=-=-=- final print nan=400  -=- itert=2  -=--
 -=-=-=-=- before=10000000  -=- new result=339  -=- 
 -=-=-=-=- final p_dec=0.401250  -=- itert=2  -=- 
 - decoder with  2   iterations
 -2-CHANGES POL RESULTS -2- 
 -22-CHANGES POL RESULTS -22- 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 ------------KPR weghts end-----------AN=0.000000--------

 
 -----------------KDP spectre end--------------------AN=0.000000--------

 L code parity control  N2 = 16    md2 code loses = -0.280287   
 channel  J  sequence form
      1      0      0      6      6      0
      2      0      0      6      6      0
      3      0      0      6      6      0
      4      0      0      6      6      0

 everage    nan=400   
  arate=0.500000 times  c1=-3.010300 dB
 channel error in inf flow  p = 4.012500e-01   ANinf=-3.010300
  ANvdel_delta=1.760913 
 channel error in check flow  p = 3.840000e-01  ANver=1.760913   total inf 1- 0
 decoder result   p = 9.364641e-02     ----======---- last threshold errors = 339 модем =>=> 0
 channel  J  sequence form
      1      0      0      6      6      0
      2      0      0      6      6      0
      3      0      0      6      6      0
      4      0      0      6      6      0
 iteration number=>      1      2
  -====--  Decoder Line results     --===============-------        
     
        0      0      0    215     92      0 - Line - 1
        0      0      0    205     77      0 - Line - 2
        0      0      0    234     82      0 - Line - 3
        0      0      0    219     88      0 - Line - 4

  -------------------------------------------------------------------------- 
 +XX+--- kpr result pol choose ----++
  2  1  2  1 
  1  2  2  1 
  2  1  1  2 
  1  2  1  2 
 -=-=-=-=-  INF  result pol weights    -=-=-===-=-=- nan=400
 ------ i=1 ======new W=6   == start W=6 
 ------ i=2 ======new W=6   == start W=6 
 ------ i=3 ======new W=6   == start W=6 
 ------ i=4 ======new W=6   == start W=6 
 -=-=-=-=-  INF  Weight  spectre  -=-=-===-=-=-

    0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25  26

    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 
  873   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  339   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 -=- nan=400 -- 
  iteration number=>      1      2
                          45     95 - decoder places
                         667   1111 - rc values
      0      0      0   1540   1450      0 - errflow
 ***************************************************************************  
   4000   1605   1536    873    339      0 - decoder errors
 ***************************************************************************  
      0      0      0    667    464      0 - threshold inversions
   1131      0      0    667    464      0 - good decisions
      0      0      0      0      0      0 - пакет до
      0      0      0      0      0      0 - пакет после
      0      0      0      0      0      0 -  own packet work 
      0      0   3879   6553   3375      0 - syndrom weights
      0      0      0      0      0      0 - curr inf before  md2 work 
      0      0      0      0      0      0 - end result after  md2 work 
 delta errores==> 2262   -=-  decoder result    p = 9.364641e-02   nan=400
 - 555 -   0.00 9.365e-02 4000 873 339  wdist=972 
 -------------===================---------------
  -   detailed  inn symbol distribution 
  slide length is       67969 bits    
 ------------- nstep=2  ----------
 ------------- start kdp=2  ----------
 ========================== 
   din prog work  start 
 new decp= 45 95 145 195 
245 295 345 395 445 
495 545 595 645 695 
745 795 845 895 945 
995 1045 1095 1145 1195 
1245 1295 1345 1395 1445 
1495 1545 1595 1645 1695 
1745 1795 1845 1895 1945 
1995 2045 2095 2145 2195 
2245 2295 2345 2395 2445 
2495 2545 2595 2645 2695 
2745 2795 2845 2895 2945 
2995 3045 3095 3145 3195 
3245 3295 3345 3395 3445 
3495 3545 3595 3645 3695 
3745 3795 3845 3895 3945 
3995 4045 4095 4145 4195 
4245 4295 4345 4395 4445 
4495 4545 4595 4645 4695 
4745 4795 4845 4895 4945 
4995  
 ===========  J  branches check form===============
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=0 varW=2
 i=2 kdp=1   i=102 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =2 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=171   A/n=0.000000 
 func=171 -=n(kdp)=2 kdp[inm]=1 ntstep=1 
 !!!! i=2 <> kdp=1   
 !!!! i=102 <> kdp=1   
  
 +++ func=171 n(kdp)=2 kdp[inm]=1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=1 ==-== 
 1-nd step of 2-nd var optimizer   W=1  T=3  f=171
  -+-+   start sum=1070     
 -++- nfst=0 nph=0 nnmb=0 sst=6680000 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=1 varW=2
 i=2 kdp=2   i=102 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =2 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=199   A/n=0.000000 
 func=199 -=n(kdp)=2 kdp[inm]=2 ntstep=1 
 !!!! i=2 <> kdp=2   
 !!!! i=102 <> kdp=1   
  
 +++ func=199 n(kdp)=2 kdp[inm]=2 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=2 ==-== 
 1-nd step of 2-nd var optimizer   W=2  T=3  f=199
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=171 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=2 varW=2
 i=2 kdp=0   i=102 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =2 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=150   A/n=0.000000 
 func=150 -=n(kdp)=2 kdp[inm]=0 ntstep=1 
 !!!! i=2 <> kdp=0   
 !!!! i=102 <> kdp=1   
  
 +++ func=150 n(kdp)=2 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=3 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=150
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=171 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=3 varW=2
 i=2 kdp=-1   i=102 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =2 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=150   A/n=0.000000 
 func=150 -=n(kdp)=2 kdp[inm]=-1 ntstep=1 
 !!!! i=2 <> kdp=-1   
 !!!! i=102 <> kdp=1   
  
 +++ func=150 n(kdp)=2 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=4 ==-== 
 1-nd step of 2-nd var optimizer   W=-1  T=3  f=150
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=1 sst=150 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=4 varW=2
 i=102 kdp=2   i=202 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =102 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=191   A/n=0.000000 
 func=191 -=n(kdp)=102 kdp[inm]=2 ntstep=1 
 !!!! i=2 <> kdp=0   
 !!!! i=102 <> kdp=2   
  
 +++ func=191 n(kdp)=102 kdp[inm]=2 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=5 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=191
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=150 nlast=3  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=5 varW=2
 i=102 kdp=0   i=202 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =102 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=121   A/n=0.000000 
 func=121 -=n(kdp)=102 kdp[inm]=0 ntstep=1 
 !!!! i=2 <> kdp=0   
 !!!! i=102 <> kdp=0   
  
 +++ func=121 n(kdp)=102 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=6 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=121
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=150 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=6 varW=2
 i=102 kdp=-1   i=202 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =102 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=121   A/n=0.000000 
 func=121 -=n(kdp)=102 kdp[inm]=-1 ntstep=1 
 !!!! i=2 <> kdp=0   
 !!!! i=102 <> kdp=-1   
  
 +++ func=121 n(kdp)=102 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=7 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=121
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=1 sst=121 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=7 varW=2
 i=2 kdp=1   i=102 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =2 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=141   A/n=0.000000 
 func=141 -=n(kdp)=2 kdp[inm]=1 ntstep=1 
 !!!! i=2 <> kdp=1   
 !!!! i=102 <> kdp=0   
  
 +++ func=141 n(kdp)=2 kdp[inm]=1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=8 ==-== 
 1-nd step of 2-nd var optimizer   W=1  T=3  f=141
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=121 nlast=3  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=8 varW=2
 i=2 kdp=-1   i=102 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =2 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=121   A/n=0.000000 
 func=121 -=n(kdp)=2 kdp[inm]=-1 ntstep=1 
 !!!! i=2 <> kdp=-1   
 !!!! i=102 <> kdp=0   
  
 +++ func=121 n(kdp)=2 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=9 ==-== 
 1-nd step of 2-nd var optimizer   W=-1  T=3  f=121
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=121 nlast=4  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=9 varW=2
 i=102 kdp=2   i=202 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =102 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=191   A/n=0.000000 
 func=191 -=n(kdp)=102 kdp[inm]=2 ntstep=2 
 !!!! i=2 <> kdp=0   
 !!!! i=102 <> kdp=2   
  
 +++ func=191 n(kdp)=102 kdp[inm]=2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=10 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=191
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=121 nlast=5  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=10 varW=2
 i=102 kdp=-2   i=202 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =102 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=121   A/n=0.000000 
 func=121 -=n(kdp)=102 kdp[inm]=-2 ntstep=2 
 !!!! i=2 <> kdp=0   
 !!!! i=102 <> kdp=-2   
  
 +++ func=121 n(kdp)=102 kdp[inm]=-2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=11 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=121
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=121 nlast=6  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=11 varW=2
 i=2 kdp=2   i=102 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =2 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=184   A/n=0.000000 
 func=184 -=n(kdp)=2 kdp[inm]=2 ntstep=2 
 !!!! i=2 <> kdp=2   
 !!!! i=102 <> kdp=0   
  
 +++ func=184 n(kdp)=2 kdp[inm]=2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=12 ==-== 
 1-nd step of 2-nd var optimizer   W=2  T=3  f=184
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=121 nlast=7  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=12 varW=2
 i=2 kdp=-2   i=102 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =2 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=121   A/n=0.000000 
 func=121 -=n(kdp)=2 kdp[inm]=-2 ntstep=2 
 !!!! i=2 <> kdp=-2   
 !!!! i=102 <> kdp=0   
  
 +++ func=121 n(kdp)=2 kdp[inm]=-2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=13 ==-== 
 1-nd step of 2-nd var optimizer   W=-2  T=3  f=121
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=121 nlast=8  2-2 var
 ===============dp23=================================   
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=13 varW=2
 i=102 kdp=0   i=202 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =102 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=121   A/n=0.000000 
 func=121 -=n(kdp)=102 kdp[inm]=0 ntstep=3 
 !!!! i=2 <> kdp=0   
 !!!! i=102 <> kdp=0   
  
 +++ func=121 n(kdp)=102 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=14 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=121
  -+-+   start sum=1070     
 -++- nfst=1 nph=3 nnmb=0 sst=121 nlast=9  2-2 var
 ===============dp23=================================   
 3=>ind2t=1 
 ------==============----- itert=3 
  new step ======>  2-nd vardin prog work   ntry=14 varW=2
 i=102 kdp=0   i=202 kdp=3   
  new S-->  (nap1=0-nap2=3)  (nx1=-1 nx2=1)  (nx3=2-x4=4)  sstc=121 
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =102 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=121   A/n=0.000000 
 func=121 -=n(kdp)=102 kdp[inm]=0 ntstep=3 
 !!!! i=2 <> kdp=0   
 !!!! i=102 <> kdp=0   
  
 +++ func=121 n(kdp)=102 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 -=-=-=-=- final print nan=400  -=- itert=3  -=--
 -=-=-=-=- before=10000000  -=- new result=121  -=- 
 -=-=-=-=- final p_dec=0.401250  -=- itert=3  -=- 
 - decoder with  3   iterations
 -2-CHANGES POL RESULTS -2- 
 -22-CHANGES POL RESULTS -22- 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 ------------KPR weghts end-----------AN=0.000000--------

 
 -----------------KDP spectre end--------------------AN=0.000000--------

 L code parity control  N2 = 16    md2 code loses = -0.280287   
 channel  J  sequence form
      1      0      0      6      6      6      0
      2      0      0      6      6      6      0
      3      0      0      6      6      6      0
      4      0      0      6      6      6      0

 everage    nan=400   
  arate=0.500000 times  c1=-3.010300 dB
 channel error in inf flow  p = 4.012500e-01   ANinf=-3.010300
  ANvdel_delta=1.760913 
 channel error in check flow  p = 3.840000e-01  ANver=1.760913   total inf 1- 0
 decoder result   p = 3.538012e-02     ----======---- last threshold errors = 121 модем =>=> 0
 channel  J  sequence form
      1      0      0      6      6      6      0
      2      0      0      6      6      6      0
      3      0      0      6      6      6      0
      4      0      0      6      6      6      0
 iteration number=>      1      2      3
  -====--  Decoder Line results     --===============-------        
     
        0      0      0    215     92     24      0 - Line - 1
        0      0      0    205     77     30      0 - Line - 2
        0      0      0    234     82     36      0 - Line - 3
        0      0      0    219     88     31      0 - Line - 4

  -------------------------------------------------------------------------- 
 +XX+--- kpr result pol choose ----++
  2  1  2  1 
  1  2  2  1 
  2  1  1  2 
  1  2  1  2 
 -=-=-=-=-  INF  result pol weights    -=-=-===-=-=- nan=400
 ------ i=1 ======new W=6   == start W=6 
 ------ i=2 ======new W=6   == start W=6 
 ------ i=3 ======new W=6   == start W=6 
 ------ i=4 ======new W=6   == start W=6 
 -=-=-=-=-  INF  Weight  spectre  -=-=-===-=-=-

    0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25  26

    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 
  873   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  339   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  121   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 -=- nan=400 -- 
  iteration number=>      1      2      3
                          45     95    145 - decoder places
                         667   1111   1243 - rc values
      0      0      0   1540   1450   1364      0 - errflow
 ***************************************************************************  
   4000   1605   1536    873    339    121      0 - decoder errors
 ***************************************************************************  
      0      0      0    667    464    206      0 - threshold inversions
   1337      0      0    667    464    206      0 - good decisions
      0      0      0      0      0      0      0 - пакет до
      0      0      0      0      0      0      0 - пакет после
      0      0      0      0      0      0      0 -  own packet work 
      0      0   3879   6553   3375   2023      0 - syndrom weights
      0      0      0      0      0      0      0 - curr inf before  md2 work 
      0      0      0      0      0      0      0 - end result after  md2 work 
 delta errores==> 2674   -=-  decoder result    p = 3.538012e-02   nan=400
 - 555 -   0.00 3.538e-02 4000 339 121  wdist=-1468 
 -------------===================---------------
  -   detailed  inn symbol distribution 
  slide length is       67919 bits    
 ------------- nstep=2  ----------
 ------------- start kdp=3  ----------
 ========================== 
   din prog work  start 
 new decp= 45 95 145 195 
245 295 345 395 445 
495 545 595 645 695 
745 795 845 895 945 
995 1045 1095 1145 1195 
1245 1295 1345 1395 1445 
1495 1545 1595 1645 1695 
1745 1795 1845 1895 1945 
1995 2045 2095 2145 2195 
2245 2295 2345 2395 2445 
2495 2545 2595 2645 2695 
2745 2795 2845 2895 2945 
2995 3045 3095 3145 3195 
3245 3295 3345 3395 3445 
3495 3545 3595 3645 3695 
3745 3795 3845 3895 3945 
3995 4045 4095 4145 4195 
4245 4295 4345 4395 4445 
4495 4545 4595 4645 4695 
4745 4795 4845 4895 4945 
4995  
 ===========  J  branches check form===============
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=0 varW=2
 i=3 kdp=1   i=103 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =3 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=34   A/n=0.000000 
 func=34 -=n(kdp)=3 kdp[inm]=1 ntstep=1 
 !!!! i=3 <> kdp=1   
 !!!! i=103 <> kdp=1   
  
 +++ func=34 n(kdp)=3 kdp[inm]=1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=1 ==-== 
 1-nd step of 2-nd var optimizer   W=1  T=3  f=34
  -+-+   start sum=1070     
 -++- nfst=0 nph=0 nnmb=0 sst=6680000 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=1 varW=2
 i=3 kdp=2   i=103 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =3 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=47   A/n=0.000000 
 func=47 -=n(kdp)=3 kdp[inm]=2 ntstep=1 
 !!!! i=3 <> kdp=2   
 !!!! i=103 <> kdp=1   
  
 +++ func=47 n(kdp)=3 kdp[inm]=2 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=2 ==-== 
 1-nd step of 2-nd var optimizer   W=2  T=3  f=47
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=34 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=2 varW=2
 i=3 kdp=0   i=103 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =3 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=23   A/n=0.000000 
 func=23 -=n(kdp)=3 kdp[inm]=0 ntstep=1 
 !!!! i=3 <> kdp=0   
 !!!! i=103 <> kdp=1   
  
 +++ func=23 n(kdp)=3 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=3 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=23
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=34 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=3 varW=2
 i=3 kdp=-1   i=103 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =3 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=23   A/n=0.000000 
 func=23 -=n(kdp)=3 kdp[inm]=-1 ntstep=1 
 !!!! i=3 <> kdp=-1   
 !!!! i=103 <> kdp=1   
  
 +++ func=23 n(kdp)=3 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=4 ==-== 
 1-nd step of 2-nd var optimizer   W=-1  T=3  f=23
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=1 sst=23 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=4 varW=2
 i=103 kdp=2   i=203 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =103 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=44   A/n=0.000000 
 func=44 -=n(kdp)=103 kdp[inm]=2 ntstep=1 
 !!!! i=3 <> kdp=0   
 !!!! i=103 <> kdp=2   
  
 +++ func=44 n(kdp)=103 kdp[inm]=2 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=5 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=44
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=23 nlast=3  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=5 varW=2
 i=103 kdp=0   i=203 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =103 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=16   A/n=0.000000 
 func=16 -=n(kdp)=103 kdp[inm]=0 ntstep=1 
 !!!! i=3 <> kdp=0   
 !!!! i=103 <> kdp=0   
  
 +++ func=16 n(kdp)=103 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=6 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=16
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=23 nlast=1  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=6 varW=2
 i=103 kdp=-1   i=203 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =103 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=16   A/n=0.000000 
 func=16 -=n(kdp)=103 kdp[inm]=-1 ntstep=1 
 !!!! i=3 <> kdp=0   
 !!!! i=103 <> kdp=-1   
  
 +++ func=16 n(kdp)=103 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=7 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=16
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=1 sst=16 nlast=2  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=7 varW=2
 i=3 kdp=1   i=103 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =3 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=26   A/n=0.000000 
 func=26 -=n(kdp)=3 kdp[inm]=1 ntstep=1 
 !!!! i=3 <> kdp=1   
 !!!! i=103 <> kdp=0   
  
 +++ func=26 n(kdp)=3 kdp[inm]=1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=8 ==-== 
 1-nd step of 2-nd var optimizer   W=1  T=3  f=26
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=16 nlast=3  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=8 varW=2
 i=3 kdp=-1   i=103 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =3 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=16   A/n=0.000000 
 func=16 -=n(kdp)=3 kdp[inm]=-1 ntstep=1 
 !!!! i=3 <> kdp=-1   
 !!!! i=103 <> kdp=0   
  
 +++ func=16 n(kdp)=3 kdp[inm]=-1 ntstep=1
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=9 ==-== 
 1-nd step of 2-nd var optimizer   W=-1  T=3  f=16
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=16 nlast=4  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=9 varW=2
 i=103 kdp=2   i=203 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =103 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=44   A/n=0.000000 
 func=44 -=n(kdp)=103 kdp[inm]=2 ntstep=2 
 !!!! i=3 <> kdp=0   
 !!!! i=103 <> kdp=2   
  
 +++ func=44 n(kdp)=103 kdp[inm]=2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=10 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=44
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=16 nlast=5  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=10 varW=2
 i=103 kdp=-2   i=203 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =103 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=16   A/n=0.000000 
 func=16 -=n(kdp)=103 kdp[inm]=-2 ntstep=2 
 !!!! i=3 <> kdp=0   
 !!!! i=103 <> kdp=-2   
  
 +++ func=16 n(kdp)=103 kdp[inm]=-2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=11 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=16
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=16 nlast=6  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=11 varW=2
 i=3 kdp=2   i=103 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =3 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=44   A/n=0.000000 
 func=44 -=n(kdp)=3 kdp[inm]=2 ntstep=2 
 !!!! i=3 <> kdp=2   
 !!!! i=103 <> kdp=0   
  
 +++ func=44 n(kdp)=3 kdp[inm]=2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=12 ==-== 
 1-nd step of 2-nd var optimizer   W=2  T=3  f=44
  -+-+   start sum=1070     
 -++- nfst=1 nph=1 nnmb=0 sst=16 nlast=7  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=12 varW=2
 i=3 kdp=-2   i=103 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =3 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=16   A/n=0.000000 
 func=16 -=n(kdp)=3 kdp[inm]=-2 ntstep=2 
 !!!! i=3 <> kdp=-2   
 !!!! i=103 <> kdp=0   
  
 +++ func=16 n(kdp)=3 kdp[inm]=-2 ntstep=2
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=13 ==-== 
 1-nd step of 2-nd var optimizer   W=-2  T=3  f=16
  -+-+   start sum=1070     
 -++- nfst=1 nph=2 nnmb=0 sst=16 nlast=8  2-2 var
 ===============dp23=================================   
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=13 varW=2
 i=103 kdp=0   i=203 kdp=3   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =103 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=16   A/n=0.000000 
 func=16 -=n(kdp)=103 kdp[inm]=0 ntstep=3 
 !!!! i=3 <> kdp=0   
 !!!! i=103 <> kdp=0   
  
 +++ func=16 n(kdp)=103 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 1=>ind2t=0  
 2-nd vardin prog work   ntry=14 ==-== 
 1-nd step of 2-nd var optimizer   W=0  T=3  f=16
  -+-+   start sum=1070     
 -++- nfst=1 nph=3 nnmb=0 sst=16 nlast=9  2-2 var
 ===============dp23=================================   
 3=>ind2t=1 
 ------==============----- itert=4 
  new step ======>  2-nd vardin prog work   ntry=14 varW=2
 i=103 kdp=0   i=203 kdp=3   
  new S-->  (nap1=0-nap2=3)  (nx1=-1 nx2=1)  (nx3=2-x4=4)  sstc=16 
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =103 ===========nstep=2==========
   =========new var inm start- inmst=3 ========
 sum=16   A/n=0.000000 
 func=16 -=n(kdp)=103 kdp[inm]=0 ntstep=3 
 !!!! i=3 <> kdp=0   
 !!!! i=103 <> kdp=0   
  
 +++ func=16 n(kdp)=103 kdp[inm]=0 ntstep=3
 ----------------------------------------------   
 -=-=-=-=- final print nan=400  -=- itert=4  -=--
 -=-=-=-=- before=10000000  -=- new result=16  -=- 
 -=-=-=-=- final p_dec=0.401250  -=- itert=4  -=- 
 - decoder with  4   iterations
 ===--------results----------------====
 -2-CHANGES POL RESULTS -2- 
 -22-CHANGES POL RESULTS -22- 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 ------------KPR weghts end-----------AN=0.000000--------

 
 -----------------KDP spectre end--------------------AN=0.000000--------

 L code parity control  N2 = 16    md2 code loses = -0.280287   
 channel  J  sequence form
      1      0      0      6      6      6      6      0
      2      0      0      6      6      6      6      0
      3      0      0      6      6      6      6      0
      4      0      0      6      6      6      6      0

 everage    nan=400   
  arate=0.500000 times  c1=-3.010300 dB
 channel error in inf flow  p = 4.012500e-01   ANinf=-3.010300
  ANvdel_delta=1.760913 
 channel error in check flow  p = 3.840000e-01  ANver=1.760913   total inf 1- 0
 decoder result   p = 4.968944e-03     ----======---- last threshold errors = 16 модем =>=> 0
 channel  J  sequence form
      1      0      0      6      6      6      6      0
      2      0      0      6      6      6      6      0
      3      0      0      6      6      6      6      0
      4      0      0      6      6      6      6      0
 iteration number=>      1      2      3      4
  -====--  Decoder Line results     --===============-------        
     
        0      0      0    215     92     24      3      0 - Line - 1
        0      0      0    205     77     30      3      0 - Line - 2
        0      0      0    234     82     36      6      0 - Line - 3
        0      0      0    219     88     31      4      0 - Line - 4

  -------------------------------------------------------------------------- 
 +XX+--- kpr result pol choose ----++
  2  1  2  1 
  1  2  2  1 
  2  1  1  2 
  1  2  1  2 
 -=-=-=-=-  INF  result pol weights    -=-=-===-=-=- nan=400
 ------ i=1 ======new W=6   == start W=6 
 ------ i=2 ======new W=6   == start W=6 
 ------ i=3 ======new W=6   == start W=6 
 ------ i=4 ======new W=6   == start W=6 
 -=-=-=-=-  INF  Weight  spectre  -=-=-===-=-=-

    0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25  26

    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 
  873   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  339   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  121   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   16   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 -=- nan=400 -- 
  iteration number=>      1      2      3      4
                          45     95    145    195 - decoder places
                         667   1111   1243   1279 - rc values
      0      0      0   1540   1450   1364   1295      0 - errflow
 ***************************************************************************  
   4000   1605   1536    873    339    121     16      0 - decoder errors
 ***************************************************************************  
      0      0      0    667    464    206    104      0 - threshold inversions
   1441      0      0    667    464    206    104      0 - good decisions
      0      0      0      0      0      0      0      0 - пакет до
      0      0      0      0      0      0      0      0 - пакет после
      0      0      0      0      0      0      0      0 -  own packet work 
      0      0   3879   6553   3375   2023   1319      0 - syndrom weights
      0      0      0      0      0      0      0      0 - curr inf before  md2 work 
      0      0      0      0      0      0      0      0 - end result after  md2 work 
 delta errores==> 2882   -=-  decoder result    p = 4.968944e-03   nan=400
 - 555 -   0.00 4.969e-03 4000 121 16  wdist=-2804 
 -------------===================---------------
  -   detailed  inn symbol distribution
            
 threshold total work- 0
 last threshold errors = 16 модем - = - 0
 decoder result   p = 4.968944e-03    Q=4
 -- error places ----------------------
   0 1403 1886 1909 1958 2366 2367 2402 2433 2449 2476 2496 2546 2574 2583 2643 3552 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 -- error distances----------------------
   0 1403 483 23 49 408 1 35 31 16 27 20 50 28 9 60 909 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 ------------------------------------------
 ------------------------------------------
 -------------==============----------
  time is       0 s    
   Current time: Wed Dec 16 02:57:54

 ================
 xx -  nan=350  
 --++++---  nan=350 
 -------------==============----------
  time is       0 s    
  Current time: Wed Dec 16 02:57:54

 ================
 ========main22========
